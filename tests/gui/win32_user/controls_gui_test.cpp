// Edit fields and scroll arrows under a real hand: xdotool's clicks and keys
// through the X server and FLTK into the model, and what the view shows.
#include <gtest/gtest.h>
#include <windows.h>

#include <FL/fl_draw.H>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../../../platform/win32/backends/fltk/fltk_look.h"
#include "edit_layout.h"
#include "gui_support.h"
#include "scroll_bar_layout.h"
#include "screen_pixels.h"
#include "window_model.h"

namespace {

constexpr int kPathField = 102;
// Longer than the field shows, with a slip near the field's middle.
const char kLongPath[] = "D:\\Games\\Keldmark Screen Savers\\Windaws\\System\\Fonts\\TrueType\\Vortaline";
const char kCorrectedPath[] = "D:\\Games\\Keldmark Screen Savers\\Windows\\System\\Fonts\\TrueType\\Vortaline";
const char kSlip[] = "Winda";

// Screen x of the place before character index of the field's text, from
// the dialog font's own widths.
int screenPlaceX(HWND field, const std::string& text, int index) {
  RECT rect;
  GetWindowRect(field, &rect);
  RECT insets = win32::frameInsets(*win32::findWindow(field));
  fl_font(fltkview::dialogFont(), fltkview::kFontSize);
  int width = static_cast<int>(fl_width(text.c_str(), index) + 0.5);
  return rect.left + insets.left + win32::kEditMargin + width;
}

int middleY(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  return (rect.top + rect.bottom) / 2;
}

struct PathRun {
  std::string text;    // the field's text when Ok came
  int clickX = 0;      // where the click went, on the screen
  int fieldLeft = 0;
  int fieldRight = 0;
  gui::ScreenArea field;  // the field's pixels when Ok came
  RECT fieldRect{};
  int caret = 0;        // where the field has it when Ok came
  int caretX = 0;       // the screen x of that place, from the font's widths
};
PathRun pathRun;
const char* pathKeys = "";
const char* pathScreenshot = "";

// Stands in for the installer's procedure: it fills the field with a path
// and gives no control the focus; the test's keys follow a click behind
// the slip.
INT_PTR CALLBACK correctPathProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  HWND field = GetDlgItem(dialog, kPathField);
  if (message == WM_INITDIALOG) {
    SetWindowTextA(field, kLongPath);
    RECT rect;
    GetWindowRect(field, &rect);
    pathRun.fieldLeft = rect.left;
    pathRun.fieldRight = rect.right;
    int behindSlip = static_cast<int>(std::strstr(kLongPath, kSlip) - kLongPath) + static_cast<int>(std::strlen(kSlip));
    pathRun.clickX = screenPlaceX(field, kLongPath, behindSlip);
    gui::runWhenShown("Install path", "xdotool mousemove " + std::to_string(pathRun.clickX) + " " +
                                          std::to_string(middleY(field)) + " click 1; sleep 0.3; " + pathKeys +
                                          "; sleep 0.3; " + gui::screenshotCommand(pathScreenshot) +
                                          "; xdotool key Return");
    return FALSE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    char text[300];
    GetWindowTextA(field, text, sizeof text);
    pathRun.text = text;
    pathRun.caret = HIWORD(SendMessageA(field, EM_GETSEL, 0, 0));
    pathRun.caretX = screenPlaceX(field, text, pathRun.caret);
    GetWindowRect(field, &pathRun.fieldRect);
    const RECT& r = pathRun.fieldRect;
    pathRun.field = gui::readScreen(r.left, r.top, r.right - r.left, r.bottom - r.top);
    EndDialog(dialog, IDOK);
    return TRUE;
  }
  return FALSE;
}

// Screenshots go to build/screenshots/<screenshot>.png before Ok.
PathRun runPathDialog(const char* keys, const char* screenshot) {
  pathRun = PathRun{};
  pathKeys = keys;
  pathScreenshot = screenshot;
  gui::armWatchdog(20, "the install-path dialog");
  INT_PTR result = DialogBoxParamA(nullptr, "PATH", nullptr, correctPathProc, 0);
  gui::disarmWatchdog();
  EXPECT_EQ(result, IDOK);
  return pathRun;
}

TEST(GuiEditField, AClickInTheMiddleOfAPathThenTypingCorrectsItThere) {
  PathRun run = runPathDialog("xdotool key BackSpace; xdotool type o", "PATH_corrected");
  // The click went into the field's middle half, where a person would.
  int width = run.fieldRight - run.fieldLeft;
  EXPECT_GT(run.clickX, run.fieldLeft + width / 4);
  EXPECT_LT(run.clickX, run.fieldRight - width / 4);
  EXPECT_EQ(run.text, kCorrectedPath);
  // The caret stands behind the typed letter: a black line as tall as the
  // line of text, which no glyph of the dialog font is.
  ASSERT_FALSE(run.field.pixels.empty());
  int behindTyped = static_cast<int>(std::strstr(kCorrectedPath, "Windo") - kCorrectedPath) + 5;
  EXPECT_EQ(run.caret, behindTyped);
  int caretColumn = run.caretX - run.field.x;
  int longestBlack = 0;
  int black = 0;
  for (int row = 0; row < run.field.height; ++row) {
    black = run.field.at(caretColumn, row) == RGB(0, 0, 0) ? black + 1 : 0;
    longestBlack = std::max(longestBlack, black);
  }
  EXPECT_GE(longestBlack, 12) << "no caret at the place before character " << behindTyped;
}

TEST(GuiEditField, ASelectionShowsInTheHighlightColours) {
  PathRun run = runPathDialog("xdotool key shift+Home", "PATH_selected");
  EXPECT_EQ(run.text, kLongPath);
  ASSERT_FALSE(run.field.pixels.empty());
  // From the field's left margin to the click every column of the text's
  // line holds the highlight; behind it the window colour and black text.
  int row = run.field.height / 2;
  int clickColumn = run.clickX - run.field.x;
  int highlighted = 0;
  int columns = 0;
  for (int column = 4; column < clickColumn - 1; ++column, ++columns) {
    COLORREF pixel = run.field.at(column, row);
    bool selectionColours = pixel == GetSysColor(COLOR_HIGHLIGHT) || pixel == GetSysColor(COLOR_HIGHLIGHTTEXT) ||
                            (GetRValue(pixel) == GetGValue(pixel) && GetBValue(pixel) >= 128);
    highlighted += selectionColours ? 1 : 0;
  }
  EXPECT_EQ(highlighted, columns);
  int plain = 0;
  int behind = 0;
  for (int column = clickColumn + 2; column < run.field.width - 4; ++column, ++behind) {
    COLORREF pixel = run.field.at(column, row);
    plain += GetRValue(pixel) == GetGValue(pixel) && GetGValue(pixel) == GetBValue(pixel) ? 1 : 0;
  }
  EXPECT_EQ(plain, behind);
  int navy = 0;
  for (COLORREF pixel : run.field.pixels) navy += pixel == GetSysColor(COLOR_HIGHLIGHT) ? 1 : 0;
  EXPECT_GT(navy, 100);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(GuiEditField, PasteAndCutGoThroughTheDesktopsClipboard) {
  // Another program holds the clipboard first; xclip serves it until the
  // field's cut takes it over.
  ASSERT_EQ(std::system("printf 'E:' | xclip -selection clipboard -i"), 0);
  std::string served = (std::filesystem::temp_directory_path() / ("vortaline-clipboard-" + std::to_string(getpid())))
                           .string();
  std::filesystem::remove(served);
  // "D:" replaced by the other program's "E:", then the last name cut and
  // read back by that program while the dialog is up.
  std::string keys = "xdotool key Home shift+Right shift+Right ctrl+v End; xdotool key --repeat 9 shift+Left; "
                     "xdotool key ctrl+x; sleep 0.3; xclip -o -selection clipboard > '" + served + "'";
  PathRun run = runPathDialog(keys.c_str(), "PATH_clipboard");
  EXPECT_EQ(run.text, "E:\\Games\\Keldmark Screen Savers\\Windaws\\System\\Fonts\\TrueType\\");
  EXPECT_EQ(readFile(served), "Vortaline");
  std::filesystem::remove(served);
}

constexpr int kSpeedBar = 190;

struct SpeedRun {
  int lineDowns = 0;
  int position = 0;
  gui::ScreenArea bar;
  RECT barRect{};
};
SpeedRun speedRun;

// Stands in for the configuration dialog's procedure: the speed bar runs
// from 0 to 20 and each line down moves it one step, redrawn at once.
INT_PTR CALLBACK speedProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND bar = GetDlgItem(dialog, kSpeedBar);
  switch (message) {
    case WM_INITDIALOG: {
      SetScrollRange(bar, SB_CTL, 0, 20, FALSE);
      SetScrollPos(bar, SB_CTL, 0, TRUE);
      RECT rect;
      GetWindowRect(bar, &rect);
      int x = (rect.left + rect.right) / 2;
      int y = rect.bottom - 4;
      gui::runWhenShown("Vortaline", "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
                                         " mousedown 1; sleep 1.2; " + gui::screenshotCommand("DIALOG_1_speed_held") +
                                         "; xdotool mouseup 1; sleep 0.3; xdotool key Escape");
      return FALSE;
    }
    case WM_VSCROLL:
      if (reinterpret_cast<HWND>(lParam) == bar && LOWORD(wParam) == SB_LINEDOWN) {
        ++speedRun.lineDowns;
        SetScrollPos(bar, SB_CTL, std::min(20, GetScrollPos(bar, SB_CTL) + 1), TRUE);
      }
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        speedRun.position = GetScrollPos(bar, SB_CTL);
        GetWindowRect(bar, &speedRun.barRect);
        const RECT& r = speedRun.barRect;
        speedRun.bar = gui::readScreen(r.left, r.top, r.right - r.left, r.bottom - r.top);
        EndDialog(dialog, 0);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

TEST(GuiScrollBar, AHeldSpeedArrowMovesTheThumbBySeveralSteps) {
  speedRun = SpeedRun{};
  gui::armWatchdog(20, "the configuration dialog");
  DialogBoxParamA(nullptr, "DIALOG_1", nullptr, speedProc, 0);
  gui::disarmWatchdog();
  // Held for over a second: the press, then a repeat after half a second
  // and one every 50 ms.
  EXPECT_GE(speedRun.lineDowns, 5);
  EXPECT_EQ(speedRun.position, std::min(20, speedRun.lineDowns));
  // The thumb is drawn where the position puts it: the button face of its
  // middle column, where the track shows a dither.
  ASSERT_FALSE(speedRun.bar.pixels.empty());
  const gui::ScreenArea& bar = speedRun.bar;
  win32::ScrollBarLayout layout = win32::layOutScrollBar(bar.width, bar.height, 0, 20, speedRun.position);
  int column = bar.width / 2;
  auto solidFace = [&](int row) {
    return bar.at(column, row) == GetSysColor(COLOR_BTNFACE) && bar.at(column, row + 1) == GetSysColor(COLOR_BTNFACE);
  };
  int thumbMiddle = layout.thumbTop + layout.thumbHeight / 2;
  EXPECT_TRUE(solidFace(thumbMiddle));
  // Where the thumb stood at the start, the track shows now.
  win32::ScrollBarLayout start = win32::layOutScrollBar(bar.width, bar.height, 0, 20, 0);
  EXPECT_FALSE(solidFace(start.thumbTop + start.thumbHeight / 2));
}

}  // namespace
