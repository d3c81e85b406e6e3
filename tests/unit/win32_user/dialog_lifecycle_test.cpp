// Modal and modeless dialogs: results, owners, placement and the unscripted wait.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include "test_dialogs.h"

using namespace testdialogs;

namespace {

class DialogLifecycle : public testing::Test {
 protected:
  void SetUp() override {
    registerTemplates();
    clearRecord();
  }
};

class DialogResult : public testing::TestWithParam<INT_PTR> {
 protected:
  void SetUp() override {
    registerTemplates();
    clearRecord();
  }
};

TEST_P(DialogResult, DialogBoxReturnsTheEndDialogValue) {
  INT_PTR value = GetParam();
  headless::queueActions({[value](HWND dialog) { EndDialog(dialog, value); }});
  EXPECT_EQ(DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0), value);
  EXPECT_TRUE(headless::topLevelWindows().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, DialogResult, testing::Values(0, 1, 7, -5, 0x12345678));

TEST_F(DialogLifecycle, AMissingTemplateGivesMinusOneAndNoWindow) {
  EXPECT_EQ(DialogBoxParamA(nullptr, "NO SUCH DIALOG", nullptr, recordingProc, 0), -1);
  EXPECT_EQ(CreateDialogParamA(nullptr, "NO SUCH DIALOG", nullptr, recordingProc, 0), nullptr);
  EXPECT_TRUE(received().empty());
}

TEST_F(DialogLifecycle, TemplateNamesIgnoreCaseAndTheInitParamArrives) {
  headless::queueActions({[](HWND dialog) { EndDialog(dialog, 3); }});
  EXPECT_EQ(DialogBoxParamA(nullptr, "keys", nullptr, recordingProc, 1234), 3);
  ASSERT_FALSE(received().empty());
  EXPECT_EQ(received()[0].lParam, 1234);
}

INT_PTR CALLBACK endsAtOnce(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    EndDialog(dialog, 42);
    return TRUE;
  }
  return FALSE;
}

TEST_F(DialogLifecycle, EndDialogInsideInitDialogEndsBeforeTheLoopWaits) {
  // Nothing is scripted: a loop that waited would report it.
  EXPECT_EQ(DialogBoxParamA(nullptr, "KEYS", nullptr, endsAtOnce, 0), 42);
  HWND modeless = CreateDialogParamA(nullptr, "MODELESS", nullptr, endsAtOnce, 0);
  ASSERT_NE(modeless, nullptr);
  EXPECT_FALSE(IsWindowVisible(modeless));
}

TEST_F(DialogLifecycle, TheOwnerIsDisabledWhileTheDialogRunsAndEnabledAfter) {
  HWND owner = createOwnerWindow();
  bool ownerEnabledInside = true;
  HWND dialogOwner = nullptr;
  headless::queueActions({[&](HWND dialog) {
    ownerEnabledInside = IsWindowEnabled(owner);
    dialogOwner = GetWindow(dialog, GW_OWNER);
    // Clicks and the close box of a disabled owner do nothing.
    EXPECT_TRUE(headless::closeWindow(owner));
    EndDialog(dialog, 0);
  }});
  DialogBoxParamA(nullptr, "KEYS", owner, recordingProc, 0);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_EQ(dialogOwner, owner);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_TRUE(IsWindow(owner));
}

TEST_F(DialogLifecycle, AnOwnerDisabledBeforeStaysDisabled) {
  HWND owner = createOwnerWindow();
  EnableWindow(owner, FALSE);
  headless::queueActions({[](HWND dialog) { EndDialog(dialog, 0); }});
  DialogBoxParamA(nullptr, "KEYS", owner, recordingProc, 0);
  EXPECT_FALSE(IsWindowEnabled(owner));
}

TEST_F(DialogLifecycle, NestedModalDialogsDisableAndRestoreEachOwnerInTurn) {
  std::vector<bool> outerEnabled;
  headless::queueActions({[&](HWND outer) {
    headless::queueActions({[&, outer](HWND inner) {
      outerEnabled.push_back(IsWindowEnabled(outer));
      EXPECT_EQ(GetWindow(inner, GW_OWNER), outer);
      EndDialog(inner, 5);
    }});
    EXPECT_EQ(DialogBoxParamA(nullptr, "NOCANCEL", outer, recordingProc, 0), 5);
    outerEnabled.push_back(IsWindowEnabled(outer));
    EndDialog(outer, 6);
  }});
  EXPECT_EQ(DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0), 6);
  EXPECT_EQ(outerEnabled, (std::vector<bool>{false, true}));
}

TEST_F(DialogLifecycle, FocusReturnsToTheOwnersControlAfterTheDialog) {
  HWND outerEdit = nullptr;
  HWND focusAfter = nullptr;
  headless::queueActions({[&](HWND outer) {
    outerEdit = GetDlgItem(outer, kEdit);
    EXPECT_EQ(GetFocus(), outerEdit);
    headless::queueActions({[](HWND inner) { EndDialog(inner, 0); }});
    DialogBoxParamA(nullptr, "NOCANCEL", outer, recordingProc, 0);
    focusAfter = GetFocus();
    EndDialog(outer, 0);
  }});
  DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0);
  EXPECT_EQ(focusAfter, outerEdit);
}

TEST_F(DialogLifecycle, AWaitWithNothingScriptedIsReportedAndEndsTheLoop) {
  std::string reported;
  headless::onUnscripted([&](const std::string& what) {
    reported = what;
    return IDCANCEL;
  });
  EXPECT_EQ(DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0), IDCANCEL);
  EXPECT_EQ(reported, "dialog \"Keys\"");
  headless::onUnscripted([](const std::string& what) {
    ADD_FAILURE() << "nothing scripted for " << what;
    return IDCANCEL;
  });
}

TEST_F(DialogLifecycle, DestroyingTheOwnerTakesTheModelessDialogWithIt) {
  HWND owner = createOwnerWindow();
  HWND dialog = CreateDialogParamA(nullptr, "MODELESS", owner, recordingProc, 0);
  ASSERT_NE(dialog, nullptr);
  HWND edit = GetDlgItem(dialog, kEdit);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_FALSE(IsWindow(edit));
  EXPECT_TRUE(headless::topLevelWindows().empty());
}

// Base units 6 x 13: x = dlu * 6 / 4, y = dlu * 13 / 8, rounded.
TEST_F(DialogLifecycle, DialogUnitsBecomePixelsByTheFontsBaseUnits) {
  RECT client{};
  RECT frame{};
  RECT edit{};
  HWND owner = createOwnerWindow();
  headless::queueActions({[&](HWND dialog) {
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &frame);
    GetWindowRect(GetDlgItem(dialog, kEdit), &edit);
    EndDialog(dialog, 0);
  }});
  DialogBoxParamA(nullptr, "PLACED", owner, recordingProc, 0);
  EXPECT_EQ(client.right, 150);  // 100 dlu
  EXPECT_EQ(client.bottom, 65);  // 40 dlu
  // Placed at (10, 20) dlu = (15, 33) px from the owner's client area.
  RECT ownerFrame{};
  GetWindowRect(owner, &ownerFrame);
  POINT ownerClient{ownerFrame.left + 4, ownerFrame.top + 4 + 18};
  EXPECT_EQ(frame.left, ownerClient.x + 15);
  EXPECT_EQ(frame.top, ownerClient.y + 33);
  // The edit at (5, 5) 80 x 12 dlu: 8, 8, 120 x 20 pixels inside the client area.
  int clientLeft = frame.left + 3;
  int clientTop = frame.top + 3 + 18;
  EXPECT_EQ(edit.left - clientLeft, 8);
  EXPECT_EQ(edit.top - clientTop, 8);
  EXPECT_EQ(edit.right - edit.left, 120);
  EXPECT_EQ(edit.bottom - edit.top, 20);
}

TEST_F(DialogLifecycle, DsCenterCentresTheDialogOnTheScreen) {
  RECT frame{};
  headless::queueActions({[&](HWND dialog) {
    GetWindowRect(dialog, &frame);
    EndDialog(dialog, 0);
  }});
  DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0);
  EXPECT_EQ(frame.left + frame.right, 1280 - ((frame.right - frame.left) % 2));
  EXPECT_NEAR((frame.top + frame.bottom) / 2, 512, 1);
}

}  // namespace
