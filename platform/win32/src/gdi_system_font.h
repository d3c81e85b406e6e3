// The system font: a 16-pixel cell, bold sans, black and white only like the
// classic bitmap font. Its glyphs are rendered once from DejaVu Sans Bold
// through FreeType and thresholded.
#ifndef VORTALINE_WIN32_GDI_SYSTEM_FONT_H
#define VORTALINE_WIN32_GDI_SYSTEM_FONT_H

#include <cstdint>
#include <vector>

namespace win32 {
namespace gdi {

constexpr int kSystemFontHeight = 16;
constexpr const char* kSystemFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Glyph {
  int advance = 0;                 // cell width in pixels
  std::vector<std::uint8_t> ink;   // advance x kSystemFontHeight, row-major, 1 = foreground
};

struct SystemFont {
  int ascent = 0;  // rows from the cell's top to the baseline
  Glyph glyphs[256];
};

// Built on first use. Without the font file the cells stay blank (with a
// message on stderr once), so text still takes its place.
const SystemFont& systemFont();

}  // namespace gdi
}  // namespace win32

#endif
