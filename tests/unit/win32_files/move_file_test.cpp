#include <gtest/gtest.h>
#include <win32/sync_probe.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

// What the destination held at each sync the layer reported.
class MoveFileTest : public testing::Test {
 protected:
  MoveFileTest() {
    syncProbe::observe([this](const std::string& path) { synced_.push_back({path, dir_.read("to")}); });
    dir_.write("from", "new");
  }
  ~MoveFileTest() override { syncProbe::observe(nullptr); }

  BOOL move(DWORD flags, const std::string& to = "to") const {
    return MoveFileExA(dir_.file("from").c_str(), dir_.file(to).c_str(), flags);
  }

  struct Sync {
    std::string path;
    std::string destinationThen;
    bool operator==(const Sync& other) const { return path == other.path && destinationThen == other.destinationThen; }
  };

  TempDir dir_;
  std::vector<Sync> synced_;
};

TEST_F(MoveFileTest, ReplacesAnExistingFileWhenAskedTo) {
  dir_.write("to", "old");
  EXPECT_TRUE(move(MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(dir_.read("to"), "new");
  EXPECT_FALSE(dir_.exists("from"));
  EXPECT_TRUE(synced_.empty()) << "no write-through asked for";
}

TEST_F(MoveFileTest, WithoutReplacingLeavesBothFiles) {
  dir_.write("to", "old");
  EXPECT_FALSE(move(0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(dir_.read("to"), "old");
  EXPECT_EQ(dir_.read("from"), "new");
}

TEST_F(MoveFileTest, WriteThroughSyncsTheDirectoryOnceTheMoveIsDone) {
  dir_.write("to", "old");
  EXPECT_TRUE(move(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  const std::vector<Sync> expected{{dir_.path(), "new"}};
  EXPECT_EQ(synced_, expected);
}

TEST_F(MoveFileTest, WriteThroughAcrossDirectoriesSyncsBoth) {
  dir_.makeDir("sub");
  EXPECT_TRUE(move(MOVEFILE_WRITE_THROUGH, "sub/moved"));
  ASSERT_EQ(synced_.size(), 2u);
  EXPECT_EQ(synced_[0].path, dir_.file("sub"));
  EXPECT_EQ(synced_[1].path, dir_.path());
  EXPECT_EQ(dir_.read("sub/moved"), "new");
}

struct Refusal {
  const char* label;
  void (*prepare)(const TempDir& dir);
  const char* to;
  DWORD flags;
  DWORD lastError;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.label; }

class MoveFileRefusal : public MoveFileTest, public testing::WithParamInterface<Refusal> {};

TEST_P(MoveFileRefusal, FailsAndMovesNothing) {
  GetParam().prepare(dir_);
  EXPECT_FALSE(move(GetParam().flags, GetParam().to));
  EXPECT_EQ(GetLastError(), GetParam().lastError);
  EXPECT_TRUE(synced_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, MoveFileRefusal,
    testing::Values(
        Refusal{"NoSuchFile", [](const TempDir& dir) { std::remove(dir.file("from").c_str()); }, "to",
                MOVEFILE_REPLACE_EXISTING, ERROR_FILE_NOT_FOUND},
        Refusal{"NoSuchDirectory", [](const TempDir&) {}, "none/to", MOVEFILE_REPLACE_EXISTING,
                ERROR_PATH_NOT_FOUND},
        Refusal{"ADirectoryInTheWay", [](const TempDir& dir) { dir.makeDir("to"); }, "to",
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, ERROR_ACCESS_DENIED},
        Refusal{"CopyingIsNotOffered", [](const TempDir&) {}, "to", 0x2, ERROR_INVALID_PARAMETER}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.label); });

TEST_F(MoveFileTest, NamesFollowThePathRules) {
  dir_.makeDir("Data");
  dir_.write("Data/Settings.INI", "old");
  dir_.write("Data/settings.new", "new");
  ScopedCurrentDir current(dir_.path());
  EXPECT_TRUE(MoveFileExA("DATA\\SETTINGS.NEW", "data\\settings.ini", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(dir_.read("Data/Settings.INI"), "new");
  EXPECT_FALSE(dir_.exists("Data/settings.new"));
}

}  // namespace
