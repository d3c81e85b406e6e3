// The dialog manager's keys and close box inside a modal dialog.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include <string>

#include "test_dialogs.h"

using namespace testdialogs;

namespace {

struct KeyCase {
  const char* name;
  const char* templateName;
  INT_PTR initAnswer;
  int tabsFirst;      // Tab presses before the key
  int key;            // 0: the close box instead
  WPARAM command;     // the WM_COMMAND wParam the dialog gets
  bool commandHasControl;  // lParam is the button's window
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class DialogKeys : public testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override {
    registerTemplates();
    clearRecord();
  }
};

TEST_P(DialogKeys, SendTheCommandOfTheDialogManager) {
  const KeyCase& c = GetParam();
  initAnswer = c.initAnswer;
  endOnCommand = false;
  headless::queueActions({[&](HWND dialog) {
    for (int i = 0; i < c.tabsFirst; ++i) headless::pressKey(dialog, VK_TAB);
    if (c.key != 0) {
      headless::pressKey(dialog, c.key);
    } else {
      EXPECT_TRUE(headless::closeWindow(dialog));
    }
  }, [](HWND dialog) { EndDialog(dialog, 99); }});
  INT_PTR result = DialogBoxParamA(nullptr, c.templateName, nullptr, recordingProc, 0);
  EXPECT_EQ(result, 99);
  ASSERT_EQ(commands().size(), 1u);
  EXPECT_EQ(commands()[0], c.command);
  for (const Received& r : received()) {
    if (r.message == WM_COMMAND && r.wParam == c.command) {
      EXPECT_EQ(r.lParam != 0, c.commandHasControl);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    testing::Values(
        KeyCase{"EscapeIsCancel", "KEYS", TRUE, 0, VK_ESCAPE, MAKEWPARAM(IDCANCEL, BN_CLICKED), true},
        KeyCase{"EscapeWithoutCancelButton", "NOCANCEL", TRUE, 0, VK_ESCAPE, MAKEWPARAM(IDCANCEL, BN_CLICKED), false},
        KeyCase{"EnterInAnEditIsOk", "KEYS", TRUE, 0, VK_RETURN, MAKEWPARAM(IDOK, BN_CLICKED), true},
        KeyCase{"EnterWithoutFocusIsOk", "KEYS", FALSE, 0, VK_RETURN, MAKEWPARAM(IDOK, BN_CLICKED), true},
        KeyCase{"EnterWithoutOkButtonStillSendsOk", "NOCANCEL", TRUE, 0, VK_RETURN, MAKEWPARAM(IDOK, BN_CLICKED),
                false},
        KeyCase{"EnterOnAFocusedButtonIsThatButton", "KEYS", TRUE, 3, VK_RETURN, MAKEWPARAM(kOther, BN_CLICKED),
                true},
        KeyCase{"EnterOnFocusedCancelIsCancel", "KEYS", TRUE, 2, VK_RETURN, MAKEWPARAM(IDCANCEL, BN_CLICKED), true},
        KeyCase{"SpaceOnAFocusedButtonClicksIt", "KEYS", TRUE, 3, VK_SPACE, MAKEWPARAM(kOther, BN_CLICKED), true},
        KeyCase{"CloseBoxIsCancel", "KEYS", TRUE, 0, 0, MAKEWPARAM(IDCANCEL, BN_CLICKED), true},
        KeyCase{"CloseBoxWithoutCancelButton", "NOCANCEL", FALSE, 0, 0, 2, false}));

class DialogFocus : public testing::Test {
 protected:
  void SetUp() override {
    registerTemplates();
    clearRecord();
  }
};

TEST_F(DialogFocus, InitDialogTrueFocusesTheFirstTabStopAndFalseNothing) {
  HWND focused = nullptr;
  HWND firstTabStop = nullptr;
  headless::queueActions({[&](HWND dialog) {
    focused = GetFocus();
    firstTabStop = GetDlgItem(dialog, kEdit);
    EndDialog(dialog, 0);
  }});
  DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0);
  EXPECT_EQ(focused, firstTabStop);
  // WM_INITDIALOG names the control the focus would go to.
  ASSERT_FALSE(received().empty());
  EXPECT_EQ(received()[0].wParam, reinterpret_cast<WPARAM>(firstTabStop));

  initAnswer = FALSE;
  headless::queueActions({[&](HWND dialog) {
    focused = GetFocus();
    EndDialog(dialog, 0);
  }});
  DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0);
  EXPECT_EQ(focused, nullptr);
}

TEST_F(DialogFocus, TabWalksTheTabStopsSkippingDisabledOnesAndShiftTabGoesBack) {
  std::vector<int> walk;
  headless::queueActions({[&](HWND dialog) {
    EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    for (int i = 0; i < 4; ++i) {
      headless::pressKey(dialog, VK_TAB);
      walk.push_back(GetDlgCtrlID(GetFocus()));
    }
    headless::pressKey(dialog, VK_TAB, true);
    walk.push_back(GetDlgCtrlID(GetFocus()));
    EndDialog(dialog, 0);
  }});
  DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0);
  EXPECT_EQ(walk, (std::vector<int>{IDOK, kOther, kEdit, IDOK, kEdit}));
}

TEST_F(DialogFocus, EscapeDoesNothingWhileTheCancelButtonIsDisabled) {
  endOnCommand = false;
  headless::queueActions({[](HWND dialog) {
                            EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
                            headless::pressKey(dialog, VK_ESCAPE);
                            EXPECT_TRUE(headless::closeWindow(dialog));
                          },
                          [](HWND dialog) { EndDialog(dialog, 0); }});
  DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0);
  EXPECT_TRUE(commands().empty());
}

TEST_F(DialogFocus, ADialogWithoutSystemMenuHasNoCloseBox) {
  HWND owner = createOwnerWindow();
  bool hadCloseBox = true;
  headless::queueActions({[&](HWND dialog) {
    hadCloseBox = headless::closeWindow(dialog);
    EndDialog(dialog, 0);
  }});
  DialogBoxParamA(nullptr, "PLACED", owner, recordingProc, 0);
  EXPECT_FALSE(hadCloseBox);
  EXPECT_TRUE(commands().empty());
}

TEST_F(DialogFocus, AModelessDialogOutsideIsDialogMessageGetsNoDialogKeys) {
  HWND dialog = CreateDialogParamA(nullptr, "MODELESS", nullptr, recordingProc, 0);
  ASSERT_NE(dialog, nullptr);
  // WM_INITDIALOG ran inside the call.
  ASSERT_FALSE(received().empty());
  EXPECT_EQ(received()[0].message, static_cast<UINT>(WM_INITDIALOG));
  EXPECT_TRUE(IsWindowVisible(dialog));
  HWND focus = GetFocus();
  headless::pressKey(dialog, VK_ESCAPE);
  headless::pressKey(dialog, VK_RETURN);
  headless::pressKey(dialog, VK_TAB);
  EXPECT_TRUE(commands().empty());
  EXPECT_EQ(GetFocus(), focus);
}

TEST_F(DialogFocus, AModelessDialogThroughIsDialogMessageGetsThem) {
  HWND dialog = CreateDialogParamA(nullptr, "MODELESS", nullptr, recordingProc, 0);
  ASSERT_NE(dialog, nullptr);
  MSG message{GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
  EXPECT_TRUE(IsDialogMessageA(dialog, &message));
  EXPECT_EQ(commands(), (std::vector<WPARAM>{MAKEWPARAM(IDCANCEL, BN_CLICKED)}));
  // EndDialog on a modeless dialog hides it; the window stays.
  EXPECT_FALSE(IsWindowVisible(dialog));
  EXPECT_TRUE(IsWindow(dialog));
  MSG foreign{nullptr, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
  EXPECT_FALSE(IsDialogMessageA(dialog, &foreign));
}

}  // namespace
