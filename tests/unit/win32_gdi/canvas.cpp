#include "canvas.h"

Canvas::Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
  HDC screen = GetDC(nullptr);
  memory_ = CreateCompatibleDC(screen);
  bitmap_ = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  previous_ = SelectObject(memory_, bitmap_);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetPixel(memory_, x, y, fill);
  }
}

Canvas::~Canvas() {
  SelectObject(memory_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(memory_);
}

std::string Canvas::picture(const std::map<COLORREF, char>& legend) const {
  std::string text;
  for (int y = 0; y < height_; ++y) {
    if (y > 0) text += '/';
    for (int x = 0; x < width_; ++x) {
      auto found = legend.find(GetPixel(memory_, x, y));
      text += found == legend.end() ? '?' : found->second;
    }
  }
  return text;
}
