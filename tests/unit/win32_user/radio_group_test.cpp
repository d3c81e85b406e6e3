// The arrow keys in a group of radio buttons: the focus and the click move
// through the group's buttons, as they do in Win32's dialog manager.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include <string>
#include <vector>

#include "test_dialogs.h"

using namespace testdialogs;

namespace {

constexpr int kDepth8 = 152;  // "DIALOG_1"'s colour-depth buttons, 152 to 156
constexpr int kDepth32 = 156;

// What a key sequence left: the focus, the buttons checked, the commands.
struct Outcome {
  int focus = 0;
  std::vector<int> checked;
  std::vector<Received> commands;
};

Outcome seen;

void noteOutcome(HWND dialog, int firstId, int lastId) {
  seen.focus = GetDlgCtrlID(GetFocus());
  seen.checked.clear();
  for (int id = firstId; id <= lastId; ++id) {
    if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) seen.checked.push_back(id);
  }
}

constexpr int kRandomColors = 402;  // the colour-mode pair, 402 and 403
constexpr int kBlendColors = 403;

// Stands in for the configuration dialog's procedure: it checks the button
// the user clicked among its code-checked radio buttons, 152 to 156 and
// 402 and 403.
INT_PTR CALLBACK colourDepthProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    CheckRadioButton(dialog, kDepth8, kDepth32, 154);
    CheckRadioButton(dialog, kRandomColors, kBlendColors, kRandomColors);
    return FALSE;
  }
  if (message == WM_COMMAND) {
    seen.commands.push_back({message, wParam, lParam});
    int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return TRUE;
    if (id >= kDepth8 && id <= kDepth32) CheckRadioButton(dialog, kDepth8, kDepth32, id);
    if (id == kRandomColors || id == kBlendColors) CheckRadioButton(dialog, kRandomColors, kBlendColors, id);
    return TRUE;
  }
  return FALSE;
}

struct ArrowCase {
  const char* name;
  int clicked;  // the button a click gives the focus first
  std::vector<int> keys;
  std::vector<int> visited;  // the buttons each key moves to, in order
};
void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class ColourDepthArrows : public testing::TestWithParam<ArrowCase> {
 protected:
  void SetUp() override { seen = Outcome{}; }
};

TEST_P(ColourDepthArrows, MoveTheFocusAndTheCheckAsClicksWould) {
  const ArrowCase& c = GetParam();
  headless::queueActions({[&](HWND dialog) {
                            headless::click(GetDlgItem(dialog, c.clicked));
                            seen.commands.clear();
                            for (int key : c.keys) headless::pressKey(dialog, key);
                            noteOutcome(dialog, kDepth8, 167);
                          },
                          [](HWND dialog) { EndDialog(dialog, 0); }});
  ASSERT_EQ(DialogBoxParamA(nullptr, "DIALOG_1", nullptr, colourDepthProc, 0), 0);
  int last = c.visited.back();
  EXPECT_EQ(seen.focus, last);
  // The driver check boxes behind the radio buttons stay as they were.
  EXPECT_EQ(seen.checked, std::vector<int>{last});
  ASSERT_EQ(seen.commands.size(), c.visited.size());
  for (std::size_t i = 0; i < c.visited.size(); ++i) {
    EXPECT_EQ(seen.commands[i].wParam, MAKEWPARAM(c.visited[i], BN_CLICKED));
    EXPECT_NE(seen.commands[i].lParam, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialog1, ColourDepthArrows,
    testing::Values(ArrowCase{"DownGoesToTheNext", 154, {VK_DOWN}, {155}},
                    ArrowCase{"RightGoesToTheNext", 154, {VK_RIGHT}, {155}},
                    ArrowCase{"UpGoesToThePrevious", 154, {VK_UP}, {153}},
                    ArrowCase{"LeftGoesToThePrevious", 154, {VK_LEFT}, {153}},
                    ArrowCase{"DownFromTheLastGoesRoundToTheFirst", 156, {VK_DOWN}, {152}},
                    ArrowCase{"UpFromTheFirstGoesRoundToTheLast", 152, {VK_UP}, {156}},
                    ArrowCase{"SeveralKeysOneAfterTheOther", 153, {VK_DOWN, VK_DOWN, VK_UP, VK_RIGHT, VK_RIGHT},
                              {154, 155, 154, 155, 156}}));

TEST(ColourModeArrows, GoRoundThePairAndLeaveTheColourDepthAlone) {
  seen = Outcome{};
  std::vector<int> modes;
  headless::queueActions({[&](HWND dialog) {
                            headless::click(GetDlgItem(dialog, kRandomColors));
                            for (int key : {VK_DOWN, VK_DOWN, VK_UP}) {
                              headless::pressKey(dialog, key);
                              modes.push_back(GetDlgCtrlID(GetFocus()));
                            }
                            noteOutcome(dialog, kDepth8, kDepth32);
                            EXPECT_EQ(IsDlgButtonChecked(dialog, kBlendColors), static_cast<UINT>(BST_CHECKED));
                            EXPECT_EQ(IsDlgButtonChecked(dialog, kRandomColors), static_cast<UINT>(BST_UNCHECKED));
                          },
                          [](HWND dialog) { EndDialog(dialog, 0); }});
  DialogBoxParamA(nullptr, "DIALOG_1", nullptr, colourDepthProc, 0);
  EXPECT_EQ(modes, (std::vector<int>{kBlendColors, kRandomColors, kBlendColors}));
  EXPECT_EQ(seen.checked, std::vector<int>{154});
}

class AutomaticRadios : public testing::Test {
 protected:
  void SetUp() override {
    registerTemplates();
    clearRecord();
    endOnCommand = false;
  }
};

TEST_F(AutomaticRadios, CheckThemselvesAndSkipWhatCannotTakeTheFocus) {
  headless::queueActions({[](HWND dialog) {
                            headless::click(GetDlgItem(dialog, kFirstB + 1));
                            headless::click(GetDlgItem(dialog, kFirstA));
                            received().clear();
                            // A2 (72) is disabled: Down goes from A1 to A3, then round to A0.
                            for (int key : {VK_DOWN, VK_DOWN, VK_DOWN}) headless::pressKey(dialog, key);
                            noteOutcome(dialog, kFirstA, kFirstB + 1);
                          },
                          [](HWND dialog) { EndDialog(dialog, 0); }});
  DialogBoxParamA(nullptr, "RADIOS", nullptr, recordingProc, 0);
  EXPECT_EQ(seen.focus, kFirstA);
  // The other group keeps its own check.
  EXPECT_EQ(seen.checked, (std::vector<int>{kFirstA, kFirstB + 1}));
  EXPECT_EQ(commands(), (std::vector<WPARAM>{MAKEWPARAM(kFirstA + 1, BN_CLICKED), MAKEWPARAM(kFirstA + 3, BN_CLICKED),
                                             MAKEWPARAM(kFirstA, BN_CLICKED)}));
}

TEST_F(AutomaticRadios, StayInsideTheirGroup) {
  headless::queueActions({[](HWND dialog) {
                            headless::click(GetDlgItem(dialog, kFirstB));
                            headless::pressKey(dialog, VK_DOWN);
                            headless::pressKey(dialog, VK_DOWN);
                            noteOutcome(dialog, kFirstA, kFirstB + 1);
                          },
                          [](HWND dialog) { EndDialog(dialog, 0); }});
  DialogBoxParamA(nullptr, "RADIOS", nullptr, recordingProc, 0);
  EXPECT_EQ(seen.focus, kFirstB);
  EXPECT_EQ(seen.checked, std::vector<int>{kFirstB});
}

TEST_F(AutomaticRadios, ArrowsOnOtherControlsAreTheirOwn) {
  // In an edit field the arrows move the caret, not the focus.
  std::string text;
  headless::queueActions({[&](HWND dialog) {
                            HWND edit = GetDlgItem(dialog, kEdit);
                            headless::typeText(edit, "abc");
                            headless::pressKey(dialog, VK_LEFT);
                            headless::pressKey(dialog, VK_DOWN);
                            headless::typeText(edit, "X");
                            EXPECT_EQ(GetFocus(), edit);
                            text = headless::controlState(edit).text;
                          },
                          [](HWND dialog) { EndDialog(dialog, 0); }});
  DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0);
  EXPECT_EQ(text, "abXc");
}

}  // namespace
