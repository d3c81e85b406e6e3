#include <gtest/gtest.h>
#include <win32/headless_wait.h>

#include <chrono>

namespace {

TEST(MsgWaitForMultipleObjects, HeadlessTheTimeoutPassesAtOnceAndIsCounted) {
  const headless::MessageWaits before = headless::messageWaits();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 60000, QS_ALLINPUT), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "never a real wait";
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 25, QS_ALLINPUT), static_cast<DWORD>(WAIT_TIMEOUT));
  const headless::MessageWaits after = headless::messageWaits();
  EXPECT_EQ(after.count - before.count, 2);
  EXPECT_EQ(after.lastTimeoutMs, 25u);
}

TEST(MsgWaitForMultipleObjects, HasNoObjectsToWaitOn) {
  const int before = headless::messageWaits().count;
  HANDLE handle = GetCurrentProcess();
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &handle, FALSE, 10, QS_ALLINPUT), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, 0), WAIT_FAILED) << "nothing could wake it";
  EXPECT_EQ(headless::messageWaits().count, before);
}

}  // namespace
