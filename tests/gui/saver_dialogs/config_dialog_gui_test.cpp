// "DIALOG_1" as a person sees it: the modes the kit detects on the X display,
// a line clicked, "Change password" opened; both saved as screenshots.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui_support.h"
#include "platform/kit/kit.h"
#include "saver/config_dialog.h"
#include "saver/settings.h"

namespace {

// What the dialog showed when Esc ended it.
struct Seen {
  std::vector<std::string> lines;
  int selection = LB_ERR;
  std::string label;
  bool passwordDialogOpened = false;
};
Seen seen;
RECT dialogFrame{};

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// The middle of line `line` of the list box, on the screen.
std::string listLinePoint(HWND list, int line) {
  RECT frame{};
  RECT client{};
  GetWindowRect(list, &frame);
  GetClientRect(list, &client);
  int edge = (frame.bottom - frame.top - client.bottom) / 2;
  return point(frame.left + edge + 12, frame.top + edge + 13 * line + 6);
}

std::string middleOf(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  return point((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The dialog's frame on the screen, with a margin of its shadowless desktop.
std::string croppedScreenshot(const std::string& name) {
  constexpr int kMargin = 8;
  int x = dialogFrame.left - kMargin;
  int y = dialogFrame.top - kMargin;
  int w = dialogFrame.right - dialogFrame.left + 2 * kMargin;
  int h = dialogFrame.bottom - dialogFrame.top + 2 * kMargin;
  return "import -window root -crop " + std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(x) + "+" +
         std::to_string(y) + " +repage '" + gui::screenshotPath(name) + "'";
}

int lineToClick = 0;

std::vector<std::string> listLines(HWND list) {
  std::vector<std::string> lines;
  LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[256] = "";
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    lines.emplace_back(text);
  }
  return lines;
}

// The saver's own procedure, watched: it schedules the user's hand once the
// dialog is filled and reads what it shows when it ends.
INT_PTR CALLBACK watchedConfigDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    HWND list = GetDlgItem(dialog, 150);
    seen.lines = listLines(list);
    seen.selection = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
    char label[128] = "";
    GetDlgItemTextA(dialog, 151, label, sizeof label);
    seen.label = label;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == 171) {
    seen.passwordDialogOpened = true;
    // Two masked entries and the picture; Esc closes it unchanged, and once
    // it is gone (a bounded wait) Esc ends the configuration dialog too.
    gui::runWhenShown("Change password",
                      "xdotool search --onlyvisible --name '^Change password$' mousemove --window %1 90 60; "
                      "xdotool type secret; xdotool key Tab; xdotool type secret; sleep 0.3; " +
                          croppedScreenshot("password_dialog") +
                          "; xdotool key Escape; for i in $(seq 50); do "
                          "xdotool search --onlyvisible --name '^Change password$' || break; sleep 0.1; done; "
                          "xdotool mousemove 640 512 key Escape");
  }
  INT_PTR result = configDialogProc(dialog, message, wParam, lParam);
  if (message == WM_INITDIALOG) {
    GetWindowRect(dialog, &dialogFrame);
    HWND list = GetDlgItem(dialog, 150);
    int lines = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    lineToClick = lines > 1 ? 1 : 0;
    gui::runWhenShown("Vortaline", "xdotool mousemove " + listLinePoint(list, lineToClick) + " click 1; sleep 0.3; " +
                                       croppedScreenshot("config_dialog") + "; xdotool mousemove " +
                                       middleOf(GetDlgItem(dialog, 171)) + " click 1");
  }
  return result;
}

TEST(ConfigDialogOnScreen, ShowsTheDetectedModesTakesAClickedLineAndOpensChangePassword) {
  saverSettings.setDefaults();
  saverSettings.passwordEnabled = 1;  // so that "Change password" can be pressed
  for (const char* name : {"config_dialog", "password_dialog"}) std::filesystem::remove(gui::screenshotPath(name));
  gui::armWatchdog(40, "the configuration dialog");
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "DIALOG_1", nullptr, watchedConfigDialog, 0);
  gui::disarmWatchdog();
  EXPECT_EQ(result, 0);
  ASSERT_FALSE(seen.lines.empty());
  for (const std::string& line : seen.lines) {
    EXPECT_NE(line.find(" 64K color  "), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 6), "16.DRV") << line;
  }
  EXPECT_EQ(seen.selection, lineToClick);
  ASSERT_NE(saverSettings.modeList, nullptr);
  EXPECT_EQ(pendingMode, saverSettings.modeList[lineToClick]);
  EXPECT_EQ(seen.label, queryModeName(pendingMode));
  EXPECT_EQ(seen.lines[static_cast<std::size_t>(lineToClick)].rfind(seen.label + "  ", 0), 0u);
  EXPECT_TRUE(seen.passwordDialogOpened);
  EXPECT_TRUE(saverSettings.passwordDigest.empty()) << "Esc changes nothing";
  for (const char* name : {"config_dialog", "password_dialog"})
    EXPECT_TRUE(std::filesystem::exists(gui::screenshotPath(name))) << name;
}

}  // namespace
