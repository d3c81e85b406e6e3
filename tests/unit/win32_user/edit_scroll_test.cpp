// What edit fields do beyond single steps: scrolling with the caret, the
// test API's typing into fields that hold a text, the selection across a
// change of focus and the mask character.
#include "edit_fields_fixture.h"

using namespace testdialogs;

namespace {

// Client x of the caret: it must stay between the margins.
void expectCaretInView(HWND field) {
  headless::ControlState state = headless::controlState(field);
  RECT client;
  GetClientRect(field, &client);
  int caretX = headless::kEditMargin + state.caret * headless::kCharacterWidth - state.scrollOffset;
  EXPECT_GE(caretX, headless::kEditMargin);
  EXPECT_LT(caretX, client.right - headless::kEditMargin);
}

TEST_F(EditFields, AnAutomaticallyScrollingFieldKeepsTheCaretInView) {
  HWND field = item(kNarrow);
  headless::typeText(field, "C:\\WINDOWS\\SYSTEM");
  headless::ControlState state = headless::controlState(field);
  EXPECT_EQ(state.text, "C:\\WINDOWS\\SYSTEM");
  EXPECT_GT(state.scrollOffset, 0);
  expectCaretInView(field);
  headless::pressKey(dialog, VK_HOME);
  EXPECT_EQ(headless::controlState(field).scrollOffset, 0);
  expectCaretInView(field);
  // Moving right past the field's edge scrolls again, one step at a time.
  for (int i = 0; i < 12; ++i) {
    headless::pressKey(dialog, VK_RIGHT);
    expectCaretInView(field);
  }
  EXPECT_GT(headless::controlState(field).scrollOffset, 0);
}

TEST_F(EditFields, AClickInAScrolledFieldCountsFromWhatItShows) {
  HWND field = item(kNarrow);
  headless::typeText(field, "0123456789ABCDEF");
  int scrolled = headless::controlState(field).scrollOffset;
  ASSERT_GT(scrolled, 0);
  // The place before 'C' (index 12) as the field shows it now.
  headless::clickAt(field, headless::kEditMargin + 12 * headless::kCharacterWidth - scrolled, 5);
  EXPECT_EQ(headless::controlState(field).caret, 12);
  headless::typeText(field, "-");
  EXPECT_EQ(headless::controlState(field).text, "0123456789AB-CDEF");
}

TEST_F(EditFields, DeletingFromAScrolledTextScrollsBackNoFurtherThanNeeded) {
  HWND field = item(kNarrow);
  headless::typeText(field, "0123456789ABCDEF");
  for (int i = 0; i < 16; ++i) headless::pressKey(dialog, VK_BACK);
  EXPECT_EQ(headless::controlState(field).text, "");
  EXPECT_EQ(headless::controlState(field).scrollOffset, 0);
}

TEST_F(EditFields, TypeTextIntoAFieldWithATextGoesBehindItsLastCharacter) {
  HWND field = item(kNumber);
  ASSERT_NE(GetFocus(), field);
  SetDlgItemTextA(dialog, kNumber, "12");
  received().clear();
  headless::typeText(field, "34");
  EXPECT_EQ(headless::controlState(field).text, "1234");
  EXPECT_EQ(codesFrom(kNumber).front(), EN_SETFOCUS);
}

TEST_F(EditFields, ATextSetByCodeIntoTheFocusedFieldTakesTypingBeforeIt) {
  // As in Win32, a new text puts the caret before it, even in the field
  // that has the focus.
  HWND field = item(kWide);
  ASSERT_EQ(GetFocus(), field);
  SetDlgItemTextA(dialog, kWide, "bc");
  headless::typeText(field, "a");
  EXPECT_EQ(headless::controlState(field).text, "abc");
}

TEST_F(EditFields, TypeTextIntoTheFocusedFieldTypesAtItsCaret) {
  HWND field = item(kWide);
  SetDlgItemTextA(dialog, kWide, "C:\\WNDOWS");
  headless::clickAt(field, headless::kEditMargin + 4 * headless::kCharacterWidth, 5);
  headless::typeText(field, "I");
  EXPECT_EQ(headless::controlState(field).text, "C:\\WINDOWS");
}

TEST_F(EditFields, TheSelectionOutlastsTheFocus) {
  HWND field = item(kWide);
  SetDlgItemTextA(dialog, kWide, "abcdef");
  headless::focus(field);
  SendMessageA(field, EM_SETSEL, 1, 4);
  headless::focus(item(kNarrow));
  EXPECT_EQ(SendMessageA(field, EM_GETSEL, 0, 0), MAKELONG(1, 4));
}

TEST_F(EditFields, APasswordCharacterOfItsOwnMasksTheTextAndZeroShowsIt) {
  HWND field = item(kSecret);
  SetDlgItemTextA(dialog, kSecret, "abc");
  SendMessageA(field, EM_SETPASSWORDCHAR, '#', 0);
  EXPECT_EQ(headless::controlState(field).shownText, "###");
  SendMessageA(field, EM_SETPASSWORDCHAR, 0, 0);
  EXPECT_EQ(headless::controlState(field).shownText, "abc");
  headless::focus(field);
  SendMessageA(field, EM_SETSEL, 0, -1);
  headless::pressKeyWith(dialog, 'C', headless::kControl);
  // Shown in the clear, it copies as a plain field does.
  EXPECT_EQ(headless::clipboardText(), "abc");
}

TEST_F(EditFields, ASelectionBeyondTheWordRangeAnswersMinusOne) {
  HWND field = item(kWide);
  SendMessageA(field, EM_LIMITTEXT, 0, 0);
  std::string longText(70000, 'x');
  SetWindowTextA(field, longText.c_str());
  SendMessageA(field, EM_SETSEL, 0, -1);
  DWORD end = 0;
  EXPECT_EQ(SendMessageA(field, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end)), -1);
  EXPECT_EQ(end, 70000u);
}

}  // namespace
