// A program's own polling loop (PeekMessageA, then its own work while nothing
// is queued), driven through the idle hook: input given there reaches the
// program through that loop, and modal loops never run the hook.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include "test_dialogs.h"

#include <vector>

using namespace testdialogs;

namespace {

bool mainWindowGone = false;

LRESULT CALLBACK mainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    mainWindowGone = true;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND createMainWindow() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = mainProc;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = "IdleLoopMain";
    RegisterClassExA(&windowClass);
  }
  return CreateWindowExA(0, "IdleLoopMain", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                         nullptr, nullptr, nullptr);
}

// What the loop did on each pass: 'm' a message taken, 'i' an idle pass.
struct LoopLog {
  std::string passes;
  int idleWork = 0;
};

// The loop of a program that works in its idle time and ends when its main
// window is gone; bounded so that a fault fails instead of hanging.
LoopLog runPollingLoop(int maxPasses) {
  LoopLog log;
  for (int pass = 0; pass < maxPasses && !mainWindowGone; ++pass) {
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      log.passes += 'm';
      TranslateMessage(&message);
      DispatchMessageA(&message);
      continue;
    }
    log.passes += 'i';
    ++log.idleWork;
  }
  return log;
}

class IdleLoop : public testing::Test {
 protected:
  void SetUp() override {
    registerTemplates();
    clearRecord();
    mainWindowGone = false;
  }
};

TEST_F(IdleLoop, CloseBoxPressedOnTheThirdIdlePassReachesTheWindowThroughTheLoop) {
  HWND main = createMainWindow();
  headless::pumpMessages();  // the first paint
  std::vector<int> calls;
  headless::onIdle([&](int pass) {
    calls.push_back(pass);
    if (pass == 3) {
      EXPECT_TRUE(headless::closeWindow(main));
      EXPECT_TRUE(IsWindow(main)) << "the loop, not the hook, hands the close on";
    }
  });
  LoopLog log = runPollingLoop(100);
  EXPECT_TRUE(mainWindowGone);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
  // Two idle passes; the third peek finds the pressed close box queued.
  EXPECT_EQ(log.passes, "iim");
  EXPECT_EQ(log.idleWork, 2);
}

TEST_F(IdleLoop, AClickOnAModelessDialogReachesItsProcedureThroughTheLoop) {
  HWND main = createMainWindow();
  HWND dialog = CreateDialogParamA(nullptr, "MODELESS", main, recordingProc, 0);
  ASSERT_NE(dialog, nullptr);
  headless::pumpMessages();
  clearRecord();
  headless::onIdle([&](int pass) {
    if (pass == 1) {
      headless::click(GetDlgItem(dialog, IDCANCEL));
      EXPECT_TRUE(commands().empty()) << "still queued for the loop";
    }
    if (pass == 2) {
      EXPECT_EQ(commands(), (std::vector<WPARAM>{MAKEWPARAM(IDCANCEL, BN_CLICKED)}));
    }
    if (pass == 3) DestroyWindow(main);
  });
  LoopLog log = runPollingLoop(100);
  EXPECT_TRUE(mainWindowGone);
  EXPECT_EQ(commands(), (std::vector<WPARAM>{MAKEWPARAM(IDCANCEL, BN_CLICKED)}));
  EXPECT_FALSE(IsWindow(dialog)) << "an owned dialog goes with its owner";
  EXPECT_NE(log.passes.find('m'), std::string::npos);
}

TEST_F(IdleLoop, AModalDialogsLoopNeverRunsTheHook) {
  HWND main = createMainWindow();
  int calls = 0;
  headless::onIdle([&](int) { ++calls; });
  headless::queueActions({[](HWND dialog) {
    // Input from a modal loop's action is handled at once, as before.
    headless::click(GetDlgItem(dialog, IDOK));
    EXPECT_EQ(commands(), (std::vector<WPARAM>{MAKEWPARAM(IDOK, BN_CLICKED)}));
    EndDialog(dialog, 4);
  }});
  EXPECT_EQ(DialogBoxParamA(nullptr, "KEYS", main, recordingProc, 0), 4);
  EXPECT_EQ(calls, 0);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  EXPECT_EQ(calls, 1) << "the program's own loop found its queue empty once";
}

TEST_F(IdleLoop, ResetAndNullRemoveTheHook) {
  int calls = 0;
  headless::onIdle([&](int) { ++calls; });
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
  headless::onIdle(nullptr);
  PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
  headless::onIdle([&](int) { ++calls; });
  headless::reset();
  PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
  EXPECT_EQ(calls, 1);
}

TEST_F(IdleLoop, TheCountStartsAgainWhenTheHookIsSet) {
  std::vector<int> seen;
  MSG message;
  headless::onIdle([&](int pass) { seen.push_back(pass); });
  PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
  PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
  headless::onIdle([&](int pass) { seen.push_back(10 * pass); });
  PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 10}));
}

}  // namespace
