#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "temp_dir.h"

namespace {

struct Disposition {
  const char* label;
  DWORD disposition;
  std::optional<std::string> before;  // no file when empty
  bool opens;
  DWORD lastError;
  std::optional<std::string> after;  // no file when empty
};
void PrintTo(const Disposition& c, std::ostream* os) { *os << c.label; }

class CreateFileDisposition : public testing::TestWithParam<Disposition> {};

TEST_P(CreateFileDisposition, OpensCreatesOrRefusesAsWindowsDoes) {
  const Disposition& c = GetParam();
  TempDir dir;
  if (c.before) dir.write("file", *c.before);
  SetLastError(12345);
  HANDLE file = CreateFileA(dir.file("file").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, c.disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
  EXPECT_EQ(GetLastError(), c.lastError);
  if (file != INVALID_HANDLE_VALUE) {
    EXPECT_TRUE(CloseHandle(file));
  }
  EXPECT_EQ(dir.exists("file"), c.after.has_value());
  if (c.after) {
    EXPECT_EQ(dir.read("file"), *c.after);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CreateFileDisposition,
    testing::Values(Disposition{"CreateNewMakesAFile", CREATE_NEW, std::nullopt, true, ERROR_SUCCESS, ""},
                    Disposition{"CreateNewRefusesAnExistingFile", CREATE_NEW, "kept", false, ERROR_FILE_EXISTS, "kept"},
                    Disposition{"CreateAlwaysMakesAFile", CREATE_ALWAYS, std::nullopt, true, ERROR_SUCCESS, ""},
                    Disposition{"CreateAlwaysEmptiesAnExistingFile", CREATE_ALWAYS, "old", true, ERROR_ALREADY_EXISTS,
                                ""},
                    Disposition{"OpenExistingNeedsTheFile", OPEN_EXISTING, std::nullopt, false, ERROR_FILE_NOT_FOUND,
                                std::nullopt},
                    Disposition{"OpenExistingKeepsTheContents", OPEN_EXISTING, "kept", true, ERROR_SUCCESS, "kept"},
                    Disposition{"OpenAlwaysMakesAFile", OPEN_ALWAYS, std::nullopt, true, ERROR_SUCCESS, ""},
                    Disposition{"OpenAlwaysKeepsAnExistingFile", OPEN_ALWAYS, "kept", true, ERROR_ALREADY_EXISTS,
                                "kept"},
                    Disposition{"TruncateExistingNeedsTheFile", TRUNCATE_EXISTING, std::nullopt, false,
                                ERROR_FILE_NOT_FOUND, std::nullopt},
                    Disposition{"TruncateExistingEmptiesIt", TRUNCATE_EXISTING, "old", true, ERROR_SUCCESS, ""},
                    Disposition{"AnUnknownDispositionIsRefused", 9, "kept", false, ERROR_INVALID_PARAMETER, "kept"}),
    [](const testing::TestParamInfo<Disposition>& info) { return std::string(info.param.label); });

TEST(CreateFile, AMissingDirectoryIsAPathNotFound) {
  TempDir dir;
  EXPECT_EQ(CreateFileA(dir.file("none/file").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST(CreateFile, ADirectoryIsNoFileToOpen) {
  TempDir dir;
  dir.makeDir("sub");
  EXPECT_EQ(CreateFileA(dir.file("sub").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST(CreateFile, TruncatingNeedsTheRightToWrite) {
  TempDir dir;
  dir.write("file", "kept");
  EXPECT_EQ(CreateFileA(dir.file("file").c_str(), GENERIC_READ, 0, nullptr, TRUNCATE_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(dir.read("file"), "kept");
}

TEST(CreateFile, NamesFollowThePathRules) {
  TempDir dir;
  dir.makeDir("Sub");
  dir.write("Sub/File.txt", "found");
  ScopedCurrentDir current(dir.path());
  HANDLE file = CreateFileA("SUB\\file.TXT", GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  EXPECT_EQ(dir.read("Sub/File.txt"), "");
}

TEST(CloseHandle, TakesAHandleBackOnce) {
  TempDir dir;
  HANDLE file = CreateFileA(dir.file("file").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
  EXPECT_FALSE(CloseHandle(nullptr));
}

}  // namespace
