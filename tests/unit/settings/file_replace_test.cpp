#include <gtest/gtest.h>
#include <win32/sync_probe.h>

#include <string>
#include <vector>

#include "saver/file_replace.h"
#include "temp_dir.h"

namespace {

struct FailingWrite {
  const char* label;
  bool (*write)(std::ostream& out);
};
void PrintTo(const FailingWrite& c, std::ostream* os) { *os << c.label; }

class WriteFailsMidway : public testing::TestWithParam<FailingWrite> {};

TEST_P(WriteFailsMidway, LeavesTheOldFileAndNoUnfinishedOne) {
  TempDir dir;
  dir.write("settings", "the old contents");
  EXPECT_EQ(replaceFile(dir.file("settings").c_str(), GetParam().write), 1);
  EXPECT_EQ(dir.read("settings"), "the old contents");
  EXPECT_FALSE(dir.exists("settings.new"));
}

INSTANTIATE_TEST_SUITE_P(
    FileReplace, WriteFailsMidway,
    testing::Values(FailingWrite{"WriterReportsFailure",
                                 [](std::ostream& out) {
                                   out << "half";
                                   return false;
                                 }},
                    // The disk filling up shows only in the stream's state.
                    FailingWrite{"StreamGoesBad",
                                 [](std::ostream& out) {
                                   out << "half";
                                   out.setstate(std::ios::badbit);
                                   return true;
                                 }}),
    [](const testing::TestParamInfo<FailingWrite>& info) { return std::string(info.param.label); });

TEST(FileReplace, ReplacesTheOldFileOnceEverythingIsWritten) {
  TempDir dir;
  dir.write("settings", "the old contents, longer than the new");
  EXPECT_EQ(replaceFile(dir.file("settings").c_str(), [](std::ostream& out) { return bool(out << "new"); }), 0);
  EXPECT_EQ(dir.read("settings"), "new");
  EXPECT_FALSE(dir.exists("settings.new"));
}

TEST(FileReplace, CreatesAFileThatWasNotThere) {
  TempDir dir;
  EXPECT_EQ(replaceFile(dir.file("settings").c_str(), [](std::ostream& out) { return bool(out << "new"); }), 0);
  EXPECT_EQ(dir.read("settings"), "new");
}

TEST(FileReplace, TheOldFileStaysUntilTheNewOneIsComplete) {
  TempDir dir;
  dir.write("settings", "old");
  std::string seenDuringWrite;
  replaceFile(dir.file("settings").c_str(), [&](std::ostream& out) {
    out << "new";
    seenDuringWrite = dir.read("settings");
    return true;
  });
  EXPECT_EQ(seenDuringWrite, "old");
}

// The new file is on the disk before it replaces the old one, and the
// replacement is on the disk before the call returns.
TEST(FileReplace, SyncsTheNewFileBeforeTheMoveAndTheDirectoryAfterIt) {
  TempDir dir;
  dir.write("settings", "old");
  struct Sync {
    std::string path;
    std::string fileThen;
    std::string newFileThen;
  };
  std::vector<Sync> synced;
  syncProbe::observe([&](const std::string& path) {
    synced.push_back({path, dir.read("settings"), dir.exists("settings.new") ? dir.read("settings.new") : "(gone)"});
  });
  const std::int32_t result =
      replaceFile(dir.file("settings").c_str(), [](std::ostream& out) { return bool(out << "new"); });
  syncProbe::observe(nullptr);
  EXPECT_EQ(result, 0);
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[0].path, dir.file("settings.new"));
  EXPECT_EQ(synced[0].fileThen, "old");
  EXPECT_EQ(synced[0].newFileThen, "new");
  EXPECT_EQ(synced[1].path, dir.path());
  EXPECT_EQ(synced[1].fileThen, "new");
  EXPECT_EQ(synced[1].newFileThen, "(gone)");
}

}  // namespace
