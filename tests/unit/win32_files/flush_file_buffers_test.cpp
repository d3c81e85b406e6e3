#include <gtest/gtest.h>
#include <win32/sync_probe.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

// Every sync the layer reports while the fixture lives.
class FlushFileBuffersTest : public testing::Test {
 protected:
  FlushFileBuffersTest() {
    syncProbe::observe([this](const std::string& path) { synced_.push_back(path); });
  }
  ~FlushFileBuffersTest() override { syncProbe::observe(nullptr); }

  HANDLE open(DWORD access) const {
    return CreateFileA(dir_.file("file").c_str(), access, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  TempDir dir_;
  std::vector<std::string> synced_;
};

TEST_F(FlushFileBuffersTest, SyncsWhatAStreamWroteToTheFile) {
  std::ofstream(dir_.file("file"), std::ios::binary) << "written through a stream";
  HANDLE file = open(GENERIC_WRITE);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(FlushFileBuffers(file));
  CloseHandle(file);
  EXPECT_EQ(synced_, std::vector<std::string>{dir_.file("file")});
  EXPECT_EQ(dir_.read("file"), "written through a stream");
}

TEST_F(FlushFileBuffersTest, NeedsAHandleThatMayWrite) {
  HANDLE file = open(GENERIC_READ);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(FlushFileBuffers(file));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  CloseHandle(file);
  EXPECT_TRUE(synced_.empty());
}

TEST_F(FlushFileBuffersTest, RefusesAHandleThatIsNotOpen) {
  HANDLE file = open(GENERIC_WRITE);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  for (HANDLE stale : {file, INVALID_HANDLE_VALUE, HANDLE{nullptr}}) {
    EXPECT_FALSE(FlushFileBuffers(stale));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  }
  EXPECT_TRUE(synced_.empty());
}

}  // namespace
