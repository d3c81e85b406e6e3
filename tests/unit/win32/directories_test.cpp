#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { had_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

std::string windowsDirectory() {
  char buffer[256] = {};
  UINT length = GetWindowsDirectoryA(buffer, sizeof buffer);
  EXPECT_EQ(length, std::strlen(buffer));
  return buffer;
}

TEST(GetWindowsDirectory, IsWindirWhenSet) {
  ScopedEnv windir("WINDIR", "/srv/win");
  EXPECT_EQ(windowsDirectory(), "/srv/win");
}

TEST(GetWindowsDirectory, FallsBackToTheXdgDataHome) {
  ScopedEnv windir("WINDIR", nullptr);
  ScopedEnv data("XDG_DATA_HOME", "/data");
  EXPECT_EQ(windowsDirectory(), "/data/vortaline/windows");
}

TEST(GetWindowsDirectory, FallsBackToHomeWithoutAnXdgDataHome) {
  ScopedEnv windir("WINDIR", nullptr);
  ScopedEnv data("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", "/home/ann");
  EXPECT_EQ(windowsDirectory(), "/home/ann/.local/share/vortaline/windows");
}

TEST(GetWindowsDirectory, ATooSmallBufferGetsTheSizeNeededAndStaysUntouched) {
  ScopedEnv windir("WINDIR", "/srv/win");
  char buffer[8] = "keep";
  EXPECT_EQ(GetWindowsDirectoryA(buffer, sizeof buffer), 9u);  // 8 characters and the 0
  EXPECT_STREQ(buffer, "keep");
  char exact[9];
  EXPECT_EQ(GetWindowsDirectoryA(exact, sizeof exact), 8u);
  EXPECT_STREQ(exact, "/srv/win");
}

TEST(CurrentDirectory, SetResolvesCaseAndSeparatorsAndGetReportsIt) {
  TempDir dir;
  dir.makeDir("Keldsavers");
  ScopedCurrentDir restore(dir.path());
  ASSERT_TRUE(SetCurrentDirectoryA((dir.path() + "\\KELDSAVERS").c_str()));
  char buffer[MAX_PATH];
  DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
  std::string expected = std::filesystem::canonical(dir.path() + "/Keldsavers").string();
  EXPECT_EQ(buffer, expected);
  EXPECT_EQ(length, expected.size());
  EXPECT_EQ(GetCurrentDirectoryA(2, buffer), expected.size() + 1);
}

TEST(CurrentDirectory, AMissingDirectoryFailsAndLeavesTheCurrentOne) {
  TempDir dir;
  ScopedCurrentDir restore(dir.path());
  SetLastError(0);
  EXPECT_FALSE(SetCurrentDirectoryA("no\\such"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_FALSE(SetCurrentDirectoryA(""));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir.path()));
}

TEST(CreateDirectory, MakesOneLevelAsWritten) {
  TempDir dir;
  dir.makeDir("Keldsavers");
  ScopedCurrentDir restore(dir.path());
  EXPECT_TRUE(CreateDirectoryA("keldsavers\\Themes", nullptr));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("Keldsavers/Themes")));
}

struct CreateFailure {
  const char* path;
  DWORD error;
};

void PrintTo(const CreateFailure& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class CreateDirectoryFailure : public testing::TestWithParam<CreateFailure> {};

TEST_P(CreateDirectoryFailure, ReportsWhy) {
  TempDir dir;
  dir.makeDir("Keldsavers");
  ScopedCurrentDir restore(dir.path());
  SetLastError(0);
  EXPECT_FALSE(CreateDirectoryA(GetParam().path, nullptr));
  EXPECT_EQ(GetLastError(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, CreateDirectoryFailure,
                         testing::Values(CreateFailure{"KELDSAVERS", ERROR_ALREADY_EXISTS},
                                         CreateFailure{"a\\b", ERROR_PATH_NOT_FOUND},
                                         CreateFailure{"", ERROR_PATH_NOT_FOUND}));

}  // namespace
