// A colour memory DC with a bitmap of a given size, for drawing tests, and a
// picture of its pixels as text (one character per pixel) for comparisons.
#ifndef VORTALINE_TESTS_WIN32_GDI_CANVAS_H
#define VORTALINE_TESTS_WIN32_GDI_CANVAS_H

#include <windows.h>

#include <map>
#include <string>

class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return memory_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Rows joined by '/', each pixel the key of its colour in `legend`, '?' for
  // any other colour.
  std::string picture(const std::map<COLORREF, char>& legend) const;

 private:
  int width_;
  int height_;
  HDC memory_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

#endif
