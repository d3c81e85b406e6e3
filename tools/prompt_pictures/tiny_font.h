// A 5 x 7 pixel font of the few signs the prompt's caption needs.
#ifndef VORTALINE_TOOLS_PROMPT_PICTURES_TINY_FONT_H
#define VORTALINE_TOOLS_PROMPT_PICTURES_TINY_FONT_H

#include <string>

#include "indexed_picture.h"

namespace prompt_pictures {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Whether the font has the sign.
bool hasGlyph(char sign);
// Draws the text with its top-left corner at (x, y), each font pixel as a
// scale x scale square, the signs 6 font pixels apart. Signs the font does
// not have leave a gap. Gives the width drawn in picture pixels.
int drawText(IndexedPicture& picture, int x, int y, int scale, const std::string& text, std::uint8_t index);
// A padlock of the font's size, drawn the same way.
void drawPadlock(IndexedPicture& picture, int x, int y, int scale, std::uint8_t index);

}  // namespace prompt_pictures

#endif
