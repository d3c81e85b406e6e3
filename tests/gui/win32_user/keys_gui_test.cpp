// Keys from the real keyboard path (X server, FLTK, the model) end modal loops.
#include <gtest/gtest.h>
#include <windows.h>

#include "gui_support.h"
#include "resource_table.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
const win32::ControlTemplate kControls[] = {
    {100, "edit", "", 5, 5, 90, 12, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {IDOK, "button", "Ok", 5, 24, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
    {IDCANCEL, "button", "Cancel", 55, 24, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
const win32::DialogTemplate kDialogs[] = {
    {"GUIKEYS", "Keys", "Helv", 8, 0, 0, 100, 42, DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
     kControls, 3},
};
const win32::ResourceTable kTable{kDialogs, 1, nullptr, 0};

INT_PTR CALLBACK endOnCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    EndDialog(dialog, LOWORD(wParam) + 1000);
    return TRUE;
  }
  return message == WM_INITDIALOG;
}

// The pointer over the screen's middle: without a window manager the key
// goes to the window under it.
const char* kPointToMiddle = "xdotool mousemove 640 512";

void registerOnce() {
  static bool registered = false;
  if (!registered) win32::registerResources(kTable);
  registered = true;
}

TEST(GuiKeys, EscapeEndsAModalDialogAsCancel) {
  registerOnce();
  gui::runWhenShown("Keys", std::string(kPointToMiddle) + "; xdotool key Escape");
  gui::armWatchdog(15, "the modal dialog");
  INT_PTR result = DialogBoxParamA(nullptr, "GUIKEYS", nullptr, endOnCommand, 0);
  gui::disarmWatchdog();
  EXPECT_EQ(result, 1000 + IDCANCEL);
}

// Reads the edit field's text when the dialog ends with Ok.
char typedText[64];
INT_PTR CALLBACK readOnOk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) GetDlgItemTextA(dialog, 100, typedText, sizeof typedText);
  return endOnCommand(dialog, message, wParam, lParam);
}

TEST(GuiKeys, TypedTextReachesTheFocusedEditAndEnterIsOk) {
  registerOnce();
  typedText[0] = '\0';
  gui::runWhenShown("Keys", std::string(kPointToMiddle) + "; xdotool type 'C:\\Win 9'; xdotool key Return");
  gui::armWatchdog(15, "the modal dialog");
  INT_PTR result = DialogBoxParamA(nullptr, "GUIKEYS", nullptr, readOnOk, 0);
  gui::disarmWatchdog();
  EXPECT_EQ(result, 1000 + IDOK);
  EXPECT_STREQ(typedText, "C:\\Win 9");
}

// Clicks the Cancel button where the dialog shows it.
INT_PTR CALLBACK clickCancelWhenShown(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, IDCANCEL), &r);
    gui::runWhenShown("Keys", "xdotool mousemove " + std::to_string((r.left + r.right) / 2) + " " +
                           std::to_string((r.top + r.bottom) / 2) + " click 1");
    return TRUE;
  }
  return endOnCommand(dialog, message, wParam, lParam);
}

TEST(GuiKeys, AMouseClickOnAButtonIsItsCommand) {
  registerOnce();
  gui::armWatchdog(15, "the modal dialog");
  INT_PTR result = DialogBoxParamA(nullptr, "GUIKEYS", nullptr, clickCancelWhenShown, 0);
  gui::disarmWatchdog();
  EXPECT_EQ(result, 1000 + IDCANCEL);
}

struct BoxKeyCase {
  const char* name;
  const char* keys;
  int answer;
};
void PrintTo(const BoxKeyCase& c, std::ostream* out) { *out << c.name; }

class GuiMessageBoxKeys : public testing::TestWithParam<BoxKeyCase> {};

TEST_P(GuiMessageBoxKeys, AnswerAYesNoBox) {
  const BoxKeyCase& c = GetParam();
  gui::runWhenShown("Abort", std::string(kPointToMiddle) + "; xdotool key " + c.keys);
  gui::armWatchdog(15, "the message box");
  int answer = MessageBoxA(nullptr, "Installation is not complete!\nAre you sure you want to abort?", "Abort",
                           MB_YESNO | MB_ICONQUESTION);
  gui::disarmWatchdog();
  EXPECT_EQ(answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(Keys, GuiMessageBoxKeys,
                         testing::Values(BoxKeyCase{"NIsNo", "n", IDNO}, BoxKeyCase{"YIsYes", "y", IDYES},
                                         BoxKeyCase{"EnterIsTheDefaultYes", "Return", IDYES},
                                         BoxKeyCase{"EscapeIsNoAnswer", "Escape y", IDYES},
                                         BoxKeyCase{"TabThenEnterIsNo", "Tab Return", IDNO}));

}  // namespace
