// Keys and mouse on edit fields: the text, caret, selection, clipboard and
// notifications each sequence leaves.
#include "edit_fields_fixture.h"

using namespace testdialogs;

namespace {

struct SequenceCase {
  const char* name;
  int id;
  const char* text;       // set by code before the steps
  int limit;              // 0: none set
  const char* clipboard;  // before the steps
  std::vector<EditStep> steps;
  const char* expectText;
  int start;  // the selection afterwards, equal ends for none
  int end;
  int caret;
  int changes;  // EN_CHANGE notifications
  bool maxText;
  const char* expectClipboard;  // null: as it was
  const char* expectShown;      // null: the text itself
};
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

class EditSequences : public EditFields, public testing::WithParamInterface<SequenceCase> {};

TEST_P(EditSequences, LeaveTheTextCaretSelectionAndNotifications) {
  const SequenceCase& c = GetParam();
  HWND field = item(c.id);
  SetDlgItemTextA(dialog, c.id, c.text);
  if (c.limit != 0) SendMessageA(field, EM_LIMITTEXT, static_cast<WPARAM>(c.limit), 0);
  headless::setClipboardText(c.clipboard);
  received().clear();
  for (const EditStep& step : c.steps) run(field, step);
  headless::ControlState state = headless::controlState(field);
  EXPECT_EQ(state.text, c.expectText);
  EXPECT_EQ(state.shownText, c.expectShown != nullptr ? c.expectShown : c.expectText);
  EXPECT_EQ(state.selectionStart, c.start);
  EXPECT_EQ(state.selectionEnd, c.end);
  EXPECT_EQ(state.caret, c.caret);
  DWORD start = 0;
  DWORD end = 0;
  LRESULT both = SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(both, MAKELONG(c.start, c.end));
  EXPECT_EQ(start, static_cast<DWORD>(c.start));
  EXPECT_EQ(end, static_cast<DWORD>(c.end));
  EXPECT_EQ(countOf(c.id, EN_CHANGE), c.changes);
  EXPECT_EQ(countOf(c.id, EN_UPDATE), c.changes);
  EXPECT_EQ(countOf(c.id, EN_MAXTEXT) > 0, c.maxText);
  EXPECT_EQ(headless::clipboardText(), c.expectClipboard != nullptr ? c.expectClipboard : c.clipboard);
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, EditSequences,
    testing::Values(
        SequenceCase{"AClickBetweenCharactersPutsTheCaretThere", kWide, "abcdef", 0, "",
                     {clickPlace(2), typed("X")}, "abXcdef", 3, 3, 3, 1, false, nullptr, nullptr},
        // Place 2 is at x 13, place 3 at x 19: x 17 is nearer the second.
        SequenceCase{"AClickOnAGlyphsRightHalfGoesBehindIt", kWide, "abcdef", 0, "", {clickX(17)}, "abcdef", 3, 3, 3,
                     0, false, nullptr, nullptr},
        SequenceCase{"AClickBehindTheTextGoesToItsEnd", kWide, "abc", 0, "", {clickX(150)}, "abc", 3, 3, 3, 0, false,
                     nullptr, nullptr},
        SequenceCase{"ADragSelects", kWide, "abcdef", 0, "", {drag(1, 4)}, "abcdef", 1, 4, 4, 0, false, nullptr,
                     nullptr},
        SequenceCase{"ADragBackwardsLeavesTheCaretAtItsStart", kWide, "abcdef", 0, "", {drag(5, 2)}, "abcdef", 2, 5,
                     2, 0, false, nullptr, nullptr},
        SequenceCase{"ADoubleClickSelectsAWord", kWide, "one two three", 0, "", {doubleClickPlace(5)},
                     "one two three", 4, 7, 7, 0, false, nullptr, nullptr},
        SequenceCase{"ADoubleClickOnBlanksSelectsTheBlanks", kWide, "one   two", 0, "", {doubleClickPlace(4)},
                     "one   two", 3, 6, 6, 0, false, nullptr, nullptr},
        SequenceCase{"ADoubleClickInAPathSelectsTheWholePath", kWide, "C:\\WINDOWS\\SYSTEM", 0, "",
                     {doubleClickPlace(3)}, "C:\\WINDOWS\\SYSTEM", 0, 17, 17, 0, false, nullptr, nullptr},
        SequenceCase{"TypingReplacesADraggedSelection", kWide, "abcdef", 0, "", {drag(1, 5), typed("Z")}, "aZf", 2,
                     2, 2, 1, false, nullptr, nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Keys, EditSequences,
    testing::Values(
        SequenceCase{"LeftAndRightMoveTheCaret", kWide, "abcdef", 0, "",
                     {clickPlace(6), key(VK_LEFT), key(VK_LEFT), key(VK_RIGHT), typed("X")}, "abcdeXf", 6, 6, 6, 1,
                     false, nullptr, nullptr},
        SequenceCase{"HomeAndEndGoToTheEnds", kWide, "abc", 0, "",
                     {clickPlace(1), key(VK_HOME), typed("X"), key(VK_END), typed("Y")}, "XabcY", 5, 5, 5, 2, false,
                     nullptr, nullptr},
        SequenceCase{"LeftAtTheStartAndRightAtTheEndStay", kWide, "ab", 0, "",
                     {clickPlace(0), key(VK_LEFT), key(VK_END), key(VK_RIGHT)}, "ab", 2, 2, 2, 0, false, nullptr,
                     nullptr},
        SequenceCase{"ShiftRightSelects", kWide, "abcdef", 0, "",
                     {clickPlace(1), shiftKey(VK_RIGHT), shiftKey(VK_RIGHT)}, "abcdef", 1, 3, 3, 0, false, nullptr,
                     nullptr},
        SequenceCase{"ShiftLeftSelectsBackwards", kWide, "abcdef", 0, "",
                     {clickPlace(6), shiftKey(VK_LEFT), shiftKey(VK_LEFT)}, "abcdef", 4, 6, 4, 0, false, nullptr,
                     nullptr},
        SequenceCase{"ShiftHomeAndShiftEndSelectFromTheCaret", kWide, "abcdef", 0, "",
                     {clickPlace(3), shiftKey(VK_HOME), shiftKey(VK_END)}, "abcdef", 3, 6, 6, 0, false, nullptr,
                     nullptr},
        SequenceCase{"LeftGoesToASelectionsStart", kWide, "abcdef", 0, "",
                     {clickPlace(1), shiftKey(VK_RIGHT), shiftKey(VK_RIGHT), key(VK_LEFT)}, "abcdef", 1, 1, 1, 0,
                     false, nullptr, nullptr},
        SequenceCase{"RightGoesToASelectionsEnd", kWide, "abcdef", 0, "",
                     {clickPlace(4), shiftKey(VK_LEFT), shiftKey(VK_LEFT), key(VK_RIGHT)}, "abcdef", 4, 4, 4, 0,
                     false, nullptr, nullptr},
        SequenceCase{"TypingReplacesAShiftSelection", kWide, "abcdef", 0, "",
                     {clickPlace(1), shiftKey(VK_RIGHT), shiftKey(VK_RIGHT), typed("Z")}, "aZdef", 2, 2, 2, 1, false,
                     nullptr, nullptr},
        SequenceCase{"BackspaceTakesTheCharacterBeforeTheCaret", kWide, "abcdef", 0, "",
                     {clickPlace(3), key(VK_BACK)}, "abdef", 2, 2, 2, 1, false, nullptr, nullptr},
        SequenceCase{"DeleteTakesTheCharacterAfterTheCaret", kWide, "abcdef", 0, "",
                     {clickPlace(3), key(VK_DELETE)}, "abcef", 3, 3, 3, 1, false, nullptr, nullptr},
        SequenceCase{"BackspaceTakesTheSelection", kWide, "abcdef", 0, "",
                     {clickPlace(1), shiftKey(VK_RIGHT), shiftKey(VK_RIGHT), shiftKey(VK_RIGHT), key(VK_BACK)},
                     "aef", 1, 1, 1, 1, false, nullptr, nullptr},
        SequenceCase{"DeleteTakesTheSelection", kWide, "abcdef", 0, "",
                     {clickPlace(4), shiftKey(VK_HOME), key(VK_DELETE)}, "ef", 0, 0, 0, 1, false, nullptr, nullptr},
        SequenceCase{"BackspaceAtTheStartChangesNothing", kWide, "abc", 0, "", {clickPlace(0), key(VK_BACK)}, "abc",
                     0, 0, 0, 0, false, nullptr, nullptr},
        SequenceCase{"DeleteAtTheEndChangesNothing", kWide, "abc", 0, "", {clickPlace(3), key(VK_DELETE)}, "abc", 3,
                     3, 3, 0, false, nullptr, nullptr},
        SequenceCase{"EachTypedCharacterIsAChange", kWide, "", 0, "", {typed("abc"), key(VK_BACK)}, "ab", 2, 2, 2, 4,
                     false, nullptr, nullptr},
        SequenceCase{"AReadOnlyFieldMovesItsCaretButKeepsItsText", kReadOnly, "abc", 0, "",
                     {clickPlace(1), typed("X"), key(VK_DELETE), key(VK_BACK), shiftKey(VK_END)}, "abc", 1, 3, 3, 0,
                     false, nullptr, nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Selection, EditSequences,
    testing::Values(
        SequenceCase{"ZeroToMinusOneSelectsAll", kWide, "abcdef", 0, "", {setSel(0, -1)}, "abcdef", 0, 6, 6, 0, false,
                     nullptr, nullptr},
        SequenceCase{"ARangeSelectsItWithTheCaretAtItsEnd", kWide, "abcdef", 0, "", {setSel(2, 4)}, "abcdef", 2, 4,
                     4, 0, false, nullptr, nullptr},
        SequenceCase{"AReversedRangeLeavesTheCaretAtItsStart", kWide, "abcdef", 0, "", {setSel(4, 2)}, "abcdef", 2,
                     4, 2, 0, false, nullptr, nullptr},
        SequenceCase{"MinusOneDropsTheSelectionAndKeepsTheCaret", kWide, "abcdef", 0, "",
                     {setSel(1, 3), setSel(-1, 0)}, "abcdef", 3, 3, 3, 0, false, nullptr, nullptr},
        SequenceCase{"AnEndPastTheTextStopsAtItsEnd", kWide, "abcdef", 0, "", {setSel(2, 100)}, "abcdef", 2, 6, 6, 0,
                     false, nullptr, nullptr},
        SequenceCase{"EqualEndsPutTheCaretThere", kWide, "abcdef", 0, "", {setSel(3, 3), focusIt(), typed("X")},
                     "abcXdef", 4, 4, 4, 1, false, nullptr, nullptr},
        SequenceCase{"TypingReplacesAllSelected", kWide, "abcdef", 0, "", {setSel(0, -1), focusIt(), typed("new")},
                     "new", 3, 3, 3, 3, false, nullptr, nullptr},
        SequenceCase{"ATextSetByCodeStartsWithTheCaretBeforeIt", kWide, "abcdef", 0, "", {focusIt()}, "abcdef", 0, 0,
                     0, 0, false, nullptr, nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Clipboard, EditSequences,
    testing::Values(
        SequenceCase{"CtrlCCopiesTheSelection", kWide, "abcdef", 0, "old", {focusIt(), setSel(1, 4), controlKey('C')},
                     "abcdef", 1, 4, 4, 0, false, "bcd", nullptr},
        SequenceCase{"CtrlInsertCopiesToo", kWide, "abcdef", 0, "old", {focusIt(), setSel(1, 4), controlKey(VK_INSERT)},
                     "abcdef", 1, 4, 4, 0, false, "bcd", nullptr},
        SequenceCase{"CopyingNothingKeepsTheClipboard", kWide, "abcdef", 0, "old", {clickPlace(2), controlKey('C')},
                     "abcdef", 2, 2, 2, 0, false, nullptr, nullptr},
        SequenceCase{"CtrlXCutsTheSelection", kWide, "abcdef", 0, "old", {focusIt(), setSel(1, 4), controlKey('X')},
                     "aef", 1, 1, 1, 1, false, "bcd", nullptr},
        SequenceCase{"ShiftDeleteCutsToo", kWide, "abcdef", 0, "old", {focusIt(), setSel(4, 1), shiftKey(VK_DELETE)},
                     "aef", 1, 1, 1, 1, false, "bcd", nullptr},
        SequenceCase{"CtrlVPastesAtTheCaret", kWide, "abcdef", 0, "XY", {clickPlace(2), controlKey('V')}, "abXYcdef",
                     4, 4, 4, 1, false, nullptr, nullptr},
        SequenceCase{"ShiftInsertPastesOverTheSelection", kWide, "abcdef", 0, "XY",
                     {focusIt(), setSel(1, 5), shiftKey(VK_INSERT)}, "aXYf", 3, 3, 3, 1, false, nullptr, nullptr},
        SequenceCase{"APasteTakesTheFirstLine", kWide, "", 0, "one\r\ntwo", {focusIt(), controlKey('V')}, "one", 3, 3,
                     3, 1, false, nullptr, nullptr},
        SequenceCase{"AnEmptyClipboardPastesNothing", kWide, "abc", 0, "", {clickPlace(1), controlKey('V')}, "abc", 1,
                     1, 1, 0, false, nullptr, nullptr},
        SequenceCase{"AReadOnlyFieldCopiesButTakesNoPaste", kReadOnly, "abc", 0, "new",
                     {focusIt(), setSel(0, 2), controlKey('V'), controlKey('C')}, "abc", 0, 2, 2, 0, false, "ab",
                     nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Styles, EditSequences,
    testing::Values(
        SequenceCase{"AMaskedFieldShowsItsMaskForEveryCharacter", kSecret, "", 0, "", {typed("Secret")}, "Secret", 6,
                     6, 6, 6, false, nullptr, "******"},
        SequenceCase{"AMaskedFieldNeverCopies", kSecret, "Secret", 0, "old", {focusIt(), setSel(0, -1),
                     controlKey('C'), controlKey(VK_INSERT)}, "Secret", 0, 6, 6, 0, false, nullptr, "******"},
        SequenceCase{"AMaskedFieldNeverCuts", kSecret, "Secret", 0, "old", {focusIt(), setSel(0, -1),
                     controlKey('X'), shiftKey(VK_DELETE)}, "Secret", 0, 6, 6, 0, false, nullptr, "******"},
        SequenceCase{"AMaskedFieldTakesAPaste", kSecret, "", 0, "pass word", {focusIt(), controlKey('V')},
                     "pass word", 9, 9, 9, 1, false, nullptr, "*********"},
        SequenceCase{"AMaskedFieldHidesItsWordsFromADoubleClick", kSecret, "two words", 0, "",
                     {doubleClickPlace(1)}, "two words", 0, 9, 9, 0, false, nullptr, "*********"},
        SequenceCase{"ADigitsOnlyFieldRefusesOtherTypedCharacters", kNumber, "", 0, "", {typed("1a2-3 ")}, "123", 3,
                     3, 3, 3, false, nullptr, nullptr},
        SequenceCase{"ADigitsOnlyFieldRefusesAPasteWithOtherCharacters", kNumber, "12", 0, "3a4",
                     {clickPlace(2), controlKey('V')}, "12", 2, 2, 2, 0, false, nullptr, nullptr},
        SequenceCase{"ADigitsOnlyFieldTakesAPasteOfDigits", kNumber, "12", 0, "345", {clickPlace(1), controlKey('V')},
                     "13452", 4, 4, 4, 1, false, nullptr, nullptr},
        SequenceCase{"TheLimitHoldsForTyping", kWide, "", 5, "", {typed("abcdefg")}, "abcde", 5, 5, 5, 5, true,
                     nullptr, nullptr},
        SequenceCase{"TheLimitCutsAPaste", kWide, "abc", 5, "12345", {clickPlace(3), controlKey('V')}, "abc12", 5, 5,
                     5, 1, true, nullptr, nullptr},
        SequenceCase{"AFullFieldTakesNoPaste", kWide, "abcde", 5, "1", {clickPlace(3), controlKey('V')}, "abcde", 3, 3,
                     3, 0, true, nullptr, nullptr},
        SequenceCase{"TypingOverASelectionAtTheLimit", kWide, "abcde", 5, "", {focusIt(), setSel(1, 3), typed("X")},
                     "aXde", 2, 2, 2, 1, false, nullptr, nullptr},
        SequenceCase{"APasteOverASelectionCountsWhatItReplaces", kWide, "abcde", 5, "12345",
                     {focusIt(), setSel(0, -1), controlKey('V')}, "12345", 5, 5, 5, 1, false, nullptr, nullptr}));

}  // namespace
