#include "controls_fixture.h"

using namespace testdialogs;

namespace {

TEST_F(ControlsDialog, AClickWithoutTypingNotifiesTheFocus) {
  headless::click(item(kScrolling));
  EXPECT_EQ(codesFrom(kScrolling), (std::vector<int>{EN_SETFOCUS}));
  EXPECT_EQ(GetFocus(), item(kScrolling));
}

TEST_F(ControlsDialog, TypingChangesAndLeavingNotifiesTheFocusLoss) {
  headless::click(item(kScrolling));
  headless::typeText(item(kScrolling), "ab");
  headless::click(item(kAutoCheck));
  EXPECT_EQ(codesFrom(kScrolling),
            (std::vector<int>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_KILLFOCUS}));
  EXPECT_EQ(headless::controlState(item(kScrolling)).text, "ab");
}

TEST_F(ControlsDialog, ATextSetByCodeNotifiesAChange) {
  SetDlgItemTextA(dialog, kScrolling, "42");
  EXPECT_EQ(codesFrom(kScrolling), (std::vector<int>{EN_UPDATE, EN_CHANGE}));
}

struct TypingCase {
  const char* name;
  int id;
  int limit;  // 0: none set
  const char* typed;
  const char* text;
};
void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class EditTyping : public ControlsDialog, public testing::WithParamInterface<TypingCase> {};

TEST_P(EditTyping, KeepsWhatTheStyleAndLimitAllow) {
  const TypingCase& c = GetParam();
  if (c.limit != 0) SendDlgItemMessageA(dialog, c.id, EM_LIMITTEXT, static_cast<WPARAM>(c.limit), 0);
  headless::typeText(item(c.id), c.typed);
  char text[128];
  GetDlgItemTextA(dialog, c.id, text, sizeof text);
  EXPECT_STREQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, EditTyping,
    testing::Values(TypingCase{"AnyTextInAPlainField", kScrolling, 0, "12abc, x!", "12abc, x!"},
                    TypingCase{"DigitsOnlyRefusesTheRest", kDigits, 0, "1a2-3 ", "123"},
                    TypingCase{"MaskedFieldsKeepTheClearText", kMasked, 0, "Secret", "Secret"},
                    TypingCase{"BackspaceTakesTheLastCharacter", kScrolling, 0, "abc\b\bd", "ad"},
                    TypingCase{"TheLimitStopsTyping", kScrolling, 3, "abcdef", "abc"}));

TEST_F(ControlsDialog, ADisabledFieldTakesNoTyping) {
  EnableWindow(item(kMasked), FALSE);
  headless::typeText(item(kMasked), "abc");
  // Even with the focus put there by code, the keys do not reach it.
  SetFocus(item(kMasked));
  headless::pressKey(dialog, 'X');
  EXPECT_EQ(headless::controlState(item(kMasked)).text, "");
  EXPECT_TRUE(codesFrom(kMasked).empty() || codesFrom(kMasked) == std::vector<int>{EN_SETFOCUS});
}

TEST_F(ControlsDialog, ALongerTextReadsBackCutToTheBuffer) {
  SetDlgItemTextA(dialog, kMasked, "0123456789");
  char text[5];
  EXPECT_EQ(GetDlgItemTextA(dialog, kMasked, text, sizeof text), 4u);
  EXPECT_STREQ(text, "0123");
}

TEST_F(ControlsDialog, TabbingIntoAFieldSelectsItsTextSoTypingReplacesIt) {
  SetDlgItemTextA(dialog, kScrolling, "old");
  SetFocus(item(kMasked));
  MSG tab{item(kMasked), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  IsDialogMessageA(dialog, &tab);
  ASSERT_EQ(GetFocus(), item(kScrolling));
  headless::typeText(item(kScrolling), "new");
  EXPECT_EQ(headless::controlState(item(kScrolling)).text, "new");
}

}  // namespace
