// Both programs' dialogs on the screen at their template size, every
// control shown, saved as screenshots to look at.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <set>

#include "dialog_units.h"
#include "gui_support.h"
#include "resource_table.h"

namespace {

struct ScreenshotCase {
  const char* dialog;
  bool withOwner;  // "DIALOG_2" and "PATH" open over their owners
};
void PrintTo(const ScreenshotCase& c, std::ostream* out) { *out << c.dialog; }

// Does nothing but end on Esc, so the screenshot script can close it.
INT_PTR CALLBACK doNothing(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

HWND backdrop() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = "ScreenshotBackdrop";
    RegisterClassA(&windowClass);
  }
  HWND window = CreateWindowExA(0, "ScreenshotBackdrop", "Keldmark Setup", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(window, SW_SHOWMAXIMIZED);
  UpdateWindow(window);
  return window;
}

class DialogScreenshot : public testing::TestWithParam<ScreenshotCase> {};

TEST_P(DialogScreenshot, ShowsTheTemplateAtItsSizeWithEveryControl) {
  const ScreenshotCase& c = GetParam();
  const win32::DialogTemplate* dialogTemplate = win32::findDialogTemplate(c.dialog);
  ASSERT_NE(dialogTemplate, nullptr);
  HWND owner = c.withOwner ? backdrop() : nullptr;
  std::string path = gui::screenshotPath(c.dialog);
  std::filesystem::remove(path);
  gui::runWhenShown(dialogTemplate->caption, gui::screenshotCommand(c.dialog) + "; xdotool mousemove 640 512 key Escape");
  gui::armWatchdog(20, c.dialog);
  RECT client{};
  int shownControls = 0;
  struct Seen {
    RECT* client;
    int* shown;
  } seen{&client, &shownControls};
  // The size and the shown controls are read from inside the loop, while
  // the dialog is on the screen.
  static Seen* current = nullptr;
  current = &seen;
  DLGPROC probe = [](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
      GetClientRect(dialog, current->client);
      // Ids repeat (labels share one), so each id counts once.
      *current->shown = 0;
      for (int id = 0; id < 1000; ++id) {
        HWND item = GetDlgItem(dialog, id);
        if (item != nullptr && IsWindowVisible(item)) ++*current->shown;
      }
    }
    return doNothing(dialog, message, wParam, lParam);
  };
  DialogBoxParamA(nullptr, c.dialog, owner, probe, 0);
  gui::disarmWatchdog();
  if (owner != nullptr) DestroyWindow(owner);
  win32::BaseUnits base = win32::baseUnitsOf(dialogTemplate->fontName, dialogTemplate->fontPointSize);
  EXPECT_EQ(client.right, win32::dialogUnitsToPixelsX(dialogTemplate->width, base));
  EXPECT_EQ(client.bottom, win32::dialogUnitsToPixelsY(dialogTemplate->height, base));
  std::set<int> visibleIds;
  for (std::size_t i = 0; i < dialogTemplate->controlCount; ++i) {
    const win32::ControlTemplate& control = dialogTemplate->controls[i];
    if ((control.style & WS_VISIBLE) != 0) visibleIds.insert(control.id);
  }
  EXPECT_EQ(shownControls, static_cast<int>(visibleIds.size()));
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

INSTANTIATE_TEST_SUITE_P(Programs, DialogScreenshot,
                         testing::Values(ScreenshotCase{"DIALOG_1", false}, ScreenshotCase{"DIALOG_2", true},
                                         ScreenshotCase{"PATH", true}, ScreenshotCase{"DLG", true}));

}  // namespace
