// A copy of a program may be run where its source may; nothing else changes.
#include <gtest/gtest.h>
#include <host_file_mode.h>

#include <sys/stat.h>

#include "temp_dir.h"

namespace {

mode_t modeOf(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

struct ModeCase {
  mode_t source;
  mode_t copyBefore;
  mode_t copyAfter;
};
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << std::oct << c.source << " onto " << c.copyBefore;
}

class RunPermission : public testing::TestWithParam<ModeCase> {
 protected:
  TempDir dir_;
};

TEST_P(RunPermission, FollowsTheSourceForWhoeverMayReadTheCopy) {
  dir_.write("source", "program");
  dir_.write("copy", "program");
  ASSERT_EQ(::chmod(dir_.file("source").c_str(), GetParam().source), 0);
  ASSERT_EQ(::chmod(dir_.file("copy").c_str(), GetParam().copyBefore), 0);
  // Windows paths: either separator, any case of an existing name.
  copyRunPermission((dir_.path() + "\\SOURCE").c_str(), (dir_.path() + "\\copy").c_str());
  EXPECT_EQ(modeOf(dir_.file("copy")), GetParam().copyAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, RunPermission,
                         testing::Values(ModeCase{0755, 0644, 0755}, ModeCase{0700, 0644, 0744},
                                         ModeCase{0755, 0600, 0700}, ModeCase{0644, 0644, 0644},
                                         ModeCase{0755, 0640, 0750}));

TEST(RunPermissionOf, NothingHappensWithoutBothFiles) {
  TempDir dir;
  dir.write("copy", "x");
  ::chmod(dir.file("copy").c_str(), 0644);
  copyRunPermission(dir.file("missing").c_str(), dir.file("copy").c_str());
  EXPECT_EQ(modeOf(dir.file("copy")), 0644u);
  dir.makeDir("folder");
  copyRunPermission(dir.file("folder").c_str(), dir.file("copy").c_str());
  EXPECT_EQ(modeOf(dir.file("copy")), 0644u) << "a directory is no program";
  copyRunPermission(dir.file("copy").c_str(), dir.file("missing").c_str());
  EXPECT_FALSE(dir.exists("missing"));
}

}  // namespace
