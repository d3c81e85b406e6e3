// SetTimer, KillTimer and WM_TIMER at the test clock's pace.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include <string>
#include <vector>

#include "test_dialogs.h"

using namespace testdialogs;

namespace {

struct Tick {
  HWND window;
  UINT_PTR id;
  DWORD time;
};
std::vector<Tick> ticks;
std::string order;  // the messages a loop took: 'u' user, 'p' paint, 't' timer

LRESULT CALLBACK timedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      ticks.push_back({window, wParam, headless::clock()});
      order += 't';
      return 0;
    case WM_PAINT:
      order += 'p';
      break;
    case WM_USER:
      order += 'u';
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void CALLBACK timerProc(HWND window, UINT message, UINT_PTR id, DWORD time) {
  EXPECT_EQ(message, static_cast<UINT>(WM_TIMER));
  ticks.push_back({window, id, time});
}

class Timers : public testing::Test {
 protected:
  void SetUp() override {
    ticks.clear();
    order.clear();
    static bool registered = false;
    if (!registered) {
      registered = true;
      WNDCLASSA windowClass{};
      windowClass.lpfnWndProc = timedProc;
      windowClass.lpszClassName = "Timed";
      RegisterClassA(&windowClass);
    }
    window = CreateWindowExA(0, "Timed", "Timed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
    headless::pumpMessages();  // the first paint
    order.clear();
  }
  std::vector<DWORD> tickTimes() const {
    std::vector<DWORD> times;
    for (const Tick& t : ticks) times.push_back(t.time);
    return times;
  }
  HWND window = nullptr;
};

TEST_F(Timers, FallDueAfterTheirElapseAndThenEachPeriod) {
  EXPECT_EQ(SetTimer(window, 7, 100, nullptr), 7u);
  headless::advanceClock(99);
  EXPECT_TRUE(ticks.empty());
  headless::advanceClock(1);
  headless::advanceClock(100);
  headless::advanceClock(250);
  EXPECT_EQ(tickTimes(), (std::vector<DWORD>{100, 200, 300, 400}));
  EXPECT_EQ(headless::clock(), 450u);
  for (const Tick& t : ticks) {
    EXPECT_EQ(t.window, window);
    EXPECT_EQ(t.id, 7u);
  }
}

TEST_F(Timers, KillTimerStopsOneTimerOnly) {
  SetTimer(window, 1, 50, nullptr);
  SetTimer(window, 2, 80, nullptr);
  EXPECT_TRUE(KillTimer(window, 1));
  EXPECT_FALSE(KillTimer(window, 1));
  headless::advanceClock(200);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[0].id, 2u);
  EXPECT_EQ(tickTimes(), (std::vector<DWORD>{80, 160}));
}

TEST_F(Timers, SettingATimerAgainStartsItOver) {
  SetTimer(window, 3, 100, nullptr);
  headless::advanceClock(60);
  SetTimer(window, 3, 100, nullptr);
  headless::advanceClock(60);
  EXPECT_TRUE(ticks.empty());
  headless::advanceClock(40);
  EXPECT_EQ(tickTimes(), (std::vector<DWORD>{160}));
}

TEST_F(Timers, ShortElapsesAreRaisedToTheShortestATimerTakes) {
  SetTimer(window, 1, 1, nullptr);
  headless::advanceClock(USER_TIMER_MINIMUM - 1);
  EXPECT_TRUE(ticks.empty());
  headless::advanceClock(1);
  EXPECT_EQ(tickTimes(), (std::vector<DWORD>{USER_TIMER_MINIMUM}));
}

TEST_F(Timers, ATimerProcedureIsCalledInsteadOfTheWindow) {
  SetTimer(window, 4, 30, timerProc);
  headless::advanceClock(30);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].window, window);
  EXPECT_EQ(ticks[0].id, 4u);
  EXPECT_EQ(ticks[0].time, 30u);
  EXPECT_TRUE(order.empty());
}

TEST_F(Timers, ATimerWithoutAWindowGetsAnIdOfItsOwn) {
  UINT_PTR id = SetTimer(nullptr, 0, 20, timerProc);
  ASSERT_NE(id, 0u);
  EXPECT_NE(SetTimer(nullptr, 0, 20, timerProc), id);
  headless::advanceClock(20);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[0].window, nullptr);
  EXPECT_EQ(ticks[0].id, id);
  EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST_F(Timers, ADestroyedWindowTakesItsTimersWithIt) {
  SetTimer(window, 5, 10, nullptr);
  DestroyWindow(window);
  headless::advanceClock(100);
  EXPECT_TRUE(ticks.empty());
  EXPECT_FALSE(KillTimer(window, 5));
  EXPECT_EQ(SetTimer(window, 5, 10, nullptr), 0u);
}

// A polling loop that takes what the queue gives, bounded.
void runLoop(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
}

TEST_F(Timers, ATimerDueManyTimesBeforeItsMessageIsTakenGivesOne) {
  SetTimer(window, 6, 100, nullptr);
  // In an idle hook nothing is handled for the program, so the timer falls
  // due three times before its loop looks again.
  headless::onIdle([](int pass) {
    if (pass == 1) headless::advanceClock(350);
  });
  runLoop(20);
  EXPECT_EQ(tickTimes(), (std::vector<DWORD>{350}));
}

TEST_F(Timers, ComeAfterPostedMessagesAndPaints) {
  SetTimer(window, 8, 10, nullptr);
  HWND target = window;
  headless::onIdle([target](int pass) {
    if (pass != 1) return;
    headless::advanceClock(10);
    InvalidateRect(target, nullptr, TRUE);
    PostMessageA(target, WM_USER, 0, 0);
  });
  runLoop(10);
  EXPECT_EQ(order, "upt");
}

TEST_F(Timers, ATimerWithoutAWindowIsNotAWindowsMessage) {
  UINT_PTR id = SetTimer(nullptr, 0, 10, timerProc);
  SetTimer(window, 9, 10, nullptr);
  HWND target = window;
  std::vector<MSG> peeked;
  headless::onIdle([&, target](int pass) {
    if (pass != 1) return;
    headless::advanceClock(10);
    MSG message;
    while (PeekMessageA(&message, target, 0, 0, PM_REMOVE)) peeked.push_back(message);
  });
  runLoop(5);
  ASSERT_EQ(peeked.size(), 1u);
  EXPECT_EQ(peeked[0].message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(peeked[0].wParam, 9u);
  // The thread's timer still came through the loop that asked for all.
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].id, id);
}

TEST_F(Timers, RunInAModalDialogsLoop) {
  registerTemplates();
  headless::queueActions({[](HWND) { headless::advanceClock(199); }, [](HWND) { headless::advanceClock(1); }});
  DLGPROC proc = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      SetTimer(dialog, 5, 200, nullptr);
      return TRUE;
    }
    if (message == WM_TIMER && wParam == 5) {
      EndDialog(dialog, static_cast<INT_PTR>(headless::clock()));
      return TRUE;
    }
    return FALSE;
  };
  EXPECT_EQ(DialogBoxParamA(nullptr, "KEYS", nullptr, proc, 0), 200);
  EXPECT_EQ(headless::pendingActions(), 0u);
}

TEST_F(Timers, TheClockStartsAtZeroForEachTest) { EXPECT_EQ(headless::clock(), 0u); }

}  // namespace
