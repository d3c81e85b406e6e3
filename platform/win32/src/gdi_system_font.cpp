#include "gdi_system_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

namespace win32 {
namespace gdi {
namespace {

constexpr int kBlankAdvance = 8;
constexpr int kInkThreshold = 128;  // of FreeType's 0..255 coverage

// Whether a rendered pixel is ink: bit-packed in mono mode, coverage above
// the threshold otherwise.
bool ink(const FT_Bitmap& bitmap, unsigned row, unsigned column) {
  const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (line[column / 8] >> (7 - column % 8)) & 1;
  return line[column] >= kInkThreshold;
}

int ceilPixels(FT_Pos value26dot6) { return static_cast<int>((value26dot6 + 63) >> 6); }

// The largest pixel size at which the face's ascender and descender fit the
// cell; DejaVu Sans Bold gets 13.
int choosePixelSize(FT_Face face, int& ascent) {
  for (int size = kSystemFontHeight; size > 4; --size) {
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0) continue;
    const int up = ceilPixels(face->size->metrics.ascender);
    const int down = ceilPixels(-face->size->metrics.descender);
    if (up + down <= kSystemFontHeight) {
      ascent = kSystemFontHeight - down;
      return size;
    }
  }
  ascent = kSystemFontHeight - 3;
  return 0;
}

void renderGlyph(FT_Face face, int ascent, unsigned code, Glyph& glyph) {
  // Bytes are Latin-1; the C1 range has no glyphs of its own and shows
  // what the font gives for an unmapped character.
  // Hinted for and rendered in black and white, as a bitmap font would be.
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return;
  const FT_GlyphSlot slot = face->glyph;
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.ink.assign(static_cast<std::size_t>(glyph.advance) * kSystemFontHeight, 0);
  const FT_Bitmap& bitmap = slot->bitmap;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int y = ascent - slot->bitmap_top + static_cast<int>(row);
    if (y < 0 || y >= kSystemFontHeight) continue;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const int x = slot->bitmap_left + static_cast<int>(column);
      if (x < 0 || x >= glyph.advance) continue;
      if (ink(bitmap, row, column)) glyph.ink[static_cast<std::size_t>(y) * glyph.advance + x] = 1;
    }
  }
}

void blankGlyphs(SystemFont& font) {
  for (Glyph& glyph : font.glyphs) {
    if (glyph.advance > 0) continue;
    glyph.advance = kBlankAdvance;
    glyph.ink.assign(static_cast<std::size_t>(kBlankAdvance) * kSystemFontHeight, 0);
  }
}

SystemFont build() {
  SystemFont font;
  font.ascent = kSystemFontHeight - 3;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kSystemFontFile, 0, &face) != 0) {
    std::fprintf(stderr, "win32: system font %s cannot be loaded; text is drawn blank\n", kSystemFontFile);
  } else if (choosePixelSize(face, font.ascent) == 0) {
    std::fprintf(stderr, "win32: system font %s does not fit a %d-pixel cell\n", kSystemFontFile,
                 kSystemFontHeight);
  } else {
    for (unsigned code = 0x20; code < 256; ++code) {
      if (code >= 0x7F && code < 0xA0) continue;
      renderGlyph(face, font.ascent, code, font.glyphs[code]);
    }
  }
  if (face != nullptr) FT_Done_Face(face);
  if (library != nullptr) FT_Done_FreeType(library);
  blankGlyphs(font);
  return font;
}

}  // namespace

const SystemFont& systemFont() {
  static const SystemFont font = build();
  return font;
}

}  // namespace gdi
}  // namespace win32
