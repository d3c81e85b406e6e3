// A loop's wait for messages on the real display ends when a timer falls due,
// so a program that sleeps while idle still gets its WM_TIMER.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

TEST(GuiMessageWait, ATimerDueEndsTheWaitWithItsMessage) {
  UINT_PTR timer = SetTimer(nullptr, 0, 30, nullptr);
  ASSERT_NE(timer, 0u);
  // Far longer than the timer: a wait that overslept it would end by timeout.
  DWORD woken = MsgWaitForMultipleObjects(0, nullptr, FALSE, 20000, QS_ALLINPUT);
  EXPECT_EQ(woken, WAIT_OBJECT_0);
  MSG message;
  bool gotTimer = false;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) gotTimer = gotTimer || message.message == WM_TIMER;
  EXPECT_TRUE(gotTimer);
  KillTimer(nullptr, timer);
}

}  // namespace
