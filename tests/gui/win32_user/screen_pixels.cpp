#include "screen_pixels.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xutil.h>

namespace gui {

ScreenArea readScreen(int x, int y, int width, int height) {
  ScreenArea area;
  if (fl_display == nullptr || width <= 0 || height <= 0) return area;
  // What has been drawn reaches the server first.
  Fl::flush();
  XSync(fl_display, False);
  XImage* image = XGetImage(fl_display, RootWindow(fl_display, fl_screen), x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return area;
  area = {x, y, width, height, {}};
  area.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      unsigned long pixel = XGetPixel(image, column, row);
      // A 24-bit TrueColor screen keeps red, green and blue in that order.
      area.pixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
    }
  }
  XDestroyImage(image);
  return area;
}

}  // namespace gui
