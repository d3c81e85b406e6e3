// What a created font holds: its block of display lists, which of them are
// built, and the glyph each character code was built from.
#ifndef VORTALINE_GLTT_FONT_IMPL_H
#define VORTALINE_GLTT_FONT_IMPL_H

#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <memory>

#include "glyph_tessellator.h"
#include "gltt.h"

struct GLTTFont::Impl {
  static constexpr int kCharacterCodes = 256;

  GLuint listBase = 0;        // 0 until create succeeds
  double pixelSize = 0;       // em size in pixels at 96 dpi: one GL unit each
  std::array<bool, kCharacterCodes> built{};
  std::array<FT_UInt, kCharacterCodes> glyphIndex{};  // 0: the code has no glyph
  std::unique_ptr<GlyphTessellator> tessellator;
};

#endif
