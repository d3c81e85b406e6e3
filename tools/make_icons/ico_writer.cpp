#include "ico_writer.h"

namespace icons {
namespace {

constexpr int kBitsPerPixel = 4;
constexpr int kXorRowBytes = kSize * kBitsPerPixel / 8;  // already a multiple of 4
constexpr int kAndRowBytes = 4;                          // 32 bits, padded to 4 bytes
constexpr int kHeaderBytes = 40;
constexpr int kPaletteBytes = 16 * 4;
constexpr int kImageBytes = kHeaderBytes + kPaletteBytes + kSize * (kXorRowBytes + kAndRowBytes);
constexpr int kDirectoryBytes = 6 + 16;

void put16(std::vector<unsigned char>& out, unsigned value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, unsigned value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

}  // namespace

std::vector<unsigned char> encodeIco(const Picture& picture) {
  std::vector<unsigned char> out;
  // ICONDIR and its one entry.
  put16(out, 0);
  put16(out, 1);
  put16(out, 1);
  out.push_back(kSize);
  out.push_back(kSize);
  out.push_back(16);  // colours
  out.push_back(0);
  put16(out, 1);      // planes
  put16(out, kBitsPerPixel);
  put32(out, kImageBytes);
  put32(out, kDirectoryBytes);
  // BITMAPINFOHEADER: the height counts the colour image and the mask.
  put32(out, kHeaderBytes);
  put32(out, kSize);
  put32(out, 2 * kSize);
  put16(out, 1);
  put16(out, kBitsPerPixel);
  put32(out, 0);  // BI_RGB
  put32(out, kSize * (kXorRowBytes + kAndRowBytes));
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  for (const auto& rgb : kPalette) {
    out.push_back(rgb[2]);
    out.push_back(rgb[1]);
    out.push_back(rgb[0]);
    out.push_back(0);
  }
  // Rows go bottom-up. Transparent pixels are black in the colour image and
  // set in the mask, so the screen shows through unchanged.
  for (int y = kSize - 1; y >= 0; --y) {
    for (int x = 0; x < kSize; x += 2) {
      const int left = picture[y][x] == kTransparent ? 0 : picture[y][x];
      const int right = picture[y][x + 1] == kTransparent ? 0 : picture[y][x + 1];
      out.push_back(static_cast<unsigned char>(left << 4 | right));
    }
  }
  for (int y = kSize - 1; y >= 0; --y) {
    for (int byte = 0; byte < kAndRowBytes; ++byte) {
      unsigned char bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        if (picture[y][byte * 8 + bit] == kTransparent) bits |= static_cast<unsigned char>(0x80 >> bit);
      }
      out.push_back(bits);
    }
  }
  return out;
}

}  // namespace icons
