// Windows BMP files written byte by byte, so tests know every pixel of the
// pictures the kit reads.
#ifndef VORTALINE_TESTS_KIT_BMP_FILE_H
#define VORTALINE_TESTS_KIT_BMP_FILE_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bmp_file {

struct Rgb {
  uint8_t r, g, b;
};

inline void put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

inline void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

// Rows are written bottom first, as a BMP with a positive height stores them.
inline std::string encode(int width, int height, int bits, const std::vector<Rgb>& palette,
                          const std::function<void(std::string& row, int x, int y)>& pixel) {
  int rowBytes = ((width * bits + 31) / 32) * 4;
  uint32_t paletteBytes = static_cast<uint32_t>(palette.size()) * 4;
  uint32_t offset = 14 + 40 + paletteBytes;
  std::string s = "BM";
  put32(s, offset + rowBytes * height);
  put32(s, 0);
  put32(s, offset);
  put32(s, 40);
  put32(s, static_cast<uint32_t>(width));
  put32(s, static_cast<uint32_t>(height));
  put16(s, 1);
  put16(s, static_cast<uint32_t>(bits));
  put32(s, 0);  // BI_RGB
  put32(s, static_cast<uint32_t>(rowBytes * height));
  put32(s, 2835);
  put32(s, 2835);
  put32(s, static_cast<uint32_t>(palette.size()));
  put32(s, 0);
  for (const Rgb& c : palette) {
    s += static_cast<char>(c.b);
    s += static_cast<char>(c.g);
    s += static_cast<char>(c.r);
    s += '\0';
  }
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x) pixel(row, x, y);
    row.resize(static_cast<size_t>(rowBytes), '\0');
    s += row;
  }
  return s;
}

// An 8-bit picture: colour index = index(x, y) into the palette.
inline std::string indexed8(int width, int height, const std::vector<Rgb>& palette,
                            const std::function<uint8_t(int x, int y)>& index) {
  return encode(width, height, 8, palette,
                [&](std::string& row, int x, int y) { row += static_cast<char>(index(x, y)); });
}

// A 24-bit picture.
inline std::string truecolor24(int width, int height, const std::function<Rgb(int x, int y)>& colour) {
  return encode(width, height, 24, {}, [&](std::string& row, int x, int y) {
    Rgb c = colour(x, y);
    row += static_cast<char>(c.b);
    row += static_cast<char>(c.g);
    row += static_cast<char>(c.r);
  });
}

}  // namespace bmp_file

#endif
