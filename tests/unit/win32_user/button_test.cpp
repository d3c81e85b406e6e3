#include "controls_fixture.h"

using namespace testdialogs;

namespace {

struct ClickCase {
  const char* name;
  int id;
  int clicks;
  bool checkedAfter;
  std::size_t notifications;
};
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ButtonClicks : public ControlsDialog, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, NotifyAndCheckByTheirStyle) {
  const ClickCase& c = GetParam();
  for (int i = 0; i < c.clicks; ++i) headless::click(item(c.id));
  EXPECT_EQ(IsDlgButtonChecked(dialog, c.id) == BST_CHECKED, c.checkedAfter);
  std::vector<int> codes = codesFrom(c.id);
  EXPECT_EQ(codes.size(), c.notifications);
  for (int code : codes) EXPECT_EQ(code, BN_CLICKED);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ButtonClicks,
    testing::Values(ClickCase{"AutoCheckBoxTogglesItself", kAutoCheck, 1, true, 1},
                    ClickCase{"AutoCheckBoxTwiceIsClearAgain", kAutoCheck, 2, false, 2},
                    ClickCase{"CodeCheckBoxOnlyReports", kCodeCheck, 1, false, 1},
                    ClickCase{"RadioButtonOnlyReports", kRadioA, 1, false, 1},
                    ClickCase{"GroupBoxTakesNoClick", kGroup, 1, false, 0},
                    ClickCase{"DisabledButtonTakesNoClick", kDisabledButton, 1, false, 0}));

TEST_F(ControlsDialog, CodeSetsCheckBoxesAndRadioButtonsWithoutNotifying) {
  CheckDlgButton(dialog, kCodeCheck, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCodeCheck), static_cast<UINT>(BST_CHECKED));
  CheckRadioButton(dialog, kRadioA, kRadioB, kRadioB);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioA), static_cast<UINT>(BST_UNCHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioB), static_cast<UINT>(BST_CHECKED));
  CheckRadioButton(dialog, kRadioA, kRadioB, kRadioA);
  EXPECT_TRUE(headless::controlState(item(kRadioA)).checked);
  EXPECT_FALSE(headless::controlState(item(kRadioB)).checked);
  EXPECT_TRUE(commands().empty());
}

TEST_F(ControlsDialog, AClickedButtonTakesTheFocus) {
  headless::click(item(kAutoCheck));
  EXPECT_EQ(GetFocus(), item(kAutoCheck));
  EXPECT_TRUE(headless::controlState(item(kAutoCheck)).focused);
}

TEST_F(ControlsDialog, StaticsKeepTheirStylesAndTextAndTheHiddenOneStaysHidden) {
  SetDlgItemTextA(dialog, kSunken, "C:\\WINDOWS\\x.scr");
  char text[64];
  GetDlgItemTextA(dialog, kSunken, text, sizeof text);
  EXPECT_STREQ(text, "C:\\WINDOWS\\x.scr");
  EXPECT_TRUE(headless::controlState(item(kSunken)).visible);
  EXPECT_FALSE(headless::controlState(item(kHidden)).visible);
  // A hidden static still has its size: 100 x 18 dlu.
  RECT client;
  GetClientRect(item(kHidden), &client);
  EXPECT_EQ(client.right, 150);
  EXPECT_EQ(client.bottom, 29);
  headless::click(item(kLabel));
  EXPECT_TRUE(commands().empty());
}

TEST_F(ControlsDialog, DlgItemIntReadsAndWritesNumbers) {
  SetDlgItemInt(dialog, kScrolling, static_cast<UINT>(-12), TRUE);
  BOOL translated = FALSE;
  EXPECT_EQ(static_cast<int>(GetDlgItemInt(dialog, kScrolling, &translated, TRUE)), -12);
  EXPECT_TRUE(translated);
  SetDlgItemTextA(dialog, kScrolling, "12abc");
  EXPECT_EQ(GetDlgItemInt(dialog, kScrolling, &translated, TRUE), 0u);
  EXPECT_FALSE(translated);
}

}  // namespace
