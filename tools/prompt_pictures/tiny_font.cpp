#include "tiny_font.h"

namespace prompt_pictures {
namespace {

struct Glyph {
  char sign;
  const char* rows[kGlyphHeight];
};

constexpr Glyph kGlyphs[] = {
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

constexpr Glyph kPadlock = {'\0', {".###.", "#...#", "#...#", "#####", "##.##", "##.##", "#####"}};

const Glyph* find(char sign) {
  for (const Glyph& g : kGlyphs)
    if (g.sign == sign) return &g;
  return nullptr;
}

void drawGlyph(IndexedPicture& picture, int x, int y, int scale, const Glyph& glyph, std::uint8_t index) {
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int col = 0; col < kGlyphWidth; ++col) {
      if (glyph.rows[row][col] != '#') continue;
      picture.fill(x + col * scale, y + row * scale, x + (col + 1) * scale - 1, y + (row + 1) * scale - 1, index);
    }
  }
}

}  // namespace

bool hasGlyph(char sign) { return find(sign) != nullptr; }

int drawText(IndexedPicture& picture, int x, int y, int scale, const std::string& text, std::uint8_t index) {
  constexpr int kAdvance = kGlyphWidth + 1;  // a column of space between signs
  int drawn = 0;
  for (char sign : text) {
    if (const Glyph* glyph = find(sign)) drawGlyph(picture, x + drawn, y, scale, *glyph, index);
    drawn += kAdvance * scale;
  }
  return text.empty() ? 0 : drawn - scale;
}

void drawPadlock(IndexedPicture& picture, int x, int y, int scale, std::uint8_t index) {
  drawGlyph(picture, x, y, scale, kPadlock, index);
}

}  // namespace prompt_pictures
