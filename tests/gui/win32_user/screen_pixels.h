// The screen's pixels as the X server shows them, read back for checks.
#ifndef VORTALINE_TESTS_GUI_WIN32_USER_SCREEN_PIXELS_H
#define VORTALINE_TESTS_GUI_WIN32_USER_SCREEN_PIXELS_H

#include <windows.h>

#include <vector>

namespace gui {

struct ScreenArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row-major, 0x00BBGGRR
  COLORREF at(int column, int row) const {
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
  }
};

// Empty when the area cannot be read.
ScreenArea readScreen(int x, int y, int width, int height);

}  // namespace gui

#endif
