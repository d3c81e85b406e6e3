// An 8-bit palette picture: what the prompt pictures are drawn into and
// written from.
#ifndef VORTALINE_TOOLS_PROMPT_PICTURES_INDEXED_PICTURE_H
#define VORTALINE_TOOLS_PROMPT_PICTURES_INDEXED_PICTURE_H

#include <cstdint>
#include <vector>

namespace prompt_pictures {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

struct IndexedPicture {
  IndexedPicture(int w, int h, std::vector<Rgb> colours)
      : width(w), height(h), palette(std::move(colours)), pixels(static_cast<std::size_t>(w * h), 0) {}

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  Rgb colourAt(int x, int y) const { return palette[at(x, y)]; }
  // Pixels outside the picture are ignored.
  void set(int x, int y, std::uint8_t index) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<std::size_t>(y * width + x)] = index;
  }
  // Columns x0..x1 and rows y0..y1, both ends included.
  void fill(int x0, int y0, int x1, int y1, std::uint8_t index) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) set(x, y, index);
  }

  int width;
  int height;
  std::vector<Rgb> palette;         // at most 256 entries
  std::vector<std::uint8_t> pixels;  // top row first
};

}  // namespace prompt_pictures

#endif
