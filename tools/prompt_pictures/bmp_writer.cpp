#include "bmp_writer.h"

namespace prompt_pictures {
namespace {

void put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<unsigned char> encodeBmp(const IndexedPicture& picture) {
  constexpr std::uint32_t kFileHeaderBytes = 14;
  constexpr std::uint32_t kInfoHeaderBytes = 40;
  const auto colours = static_cast<std::uint32_t>(picture.palette.size());
  const auto width = static_cast<std::uint32_t>(picture.width);
  const auto height = static_cast<std::uint32_t>(picture.height);
  const std::uint32_t rowBytes = (width + 3) / 4 * 4;
  const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes + colours * 4;
  const std::uint32_t fileBytes = pixelOffset + rowBytes * height;

  std::vector<unsigned char> out;
  out.reserve(fileBytes);
  // BITMAPFILEHEADER
  out.push_back('B');
  out.push_back('M');
  put(out, fileBytes, 4);
  put(out, 0, 4);  // reserved
  put(out, pixelOffset, 4);
  // BITMAPINFOHEADER
  put(out, kInfoHeaderBytes, 4);
  put(out, width, 4);
  put(out, height, 4);  // positive: bottom row first
  put(out, 1, 2);       // planes
  put(out, 8, 2);       // bits per pixel
  put(out, 0, 4);       // BI_RGB
  put(out, rowBytes * height, 4);
  put(out, 3780, 4);  // 96 dpi in pixels per metre
  put(out, 3780, 4);
  put(out, colours, 4);
  put(out, colours, 4);
  for (const Rgb& c : picture.palette) {
    out.push_back(c.blue);
    out.push_back(c.green);
    out.push_back(c.red);
    out.push_back(0);
  }
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) out.push_back(picture.at(x, y));
    for (std::uint32_t pad = width; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace prompt_pictures
