#include "prompt_art.h"

#include "tiny_font.h"

namespace prompt_pictures {
namespace {

enum Ink : std::uint8_t { kBlack, kWhite, kFace, kShadow, kLight, kDark, kCaptionFirst };
constexpr int kCaptionShades = 32;

// The caption runs from navy on the left to a lighter blue on the right.
constexpr Rgb kCaptionLeft = {0, 0, 128};
constexpr Rgb kCaptionRight = {16, 132, 208};

std::vector<Rgb> palette() {
  std::vector<Rgb> colours = {{0, 0, 0}, {255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {223, 223, 223},
                              {64, 64, 64}};
  for (int i = 0; i < kCaptionShades; ++i) {
    auto mix = [i](std::uint8_t a, std::uint8_t b) {
      return static_cast<std::uint8_t>(a + (b - a) * i / (kCaptionShades - 1));
    };
    colours.push_back({mix(kCaptionLeft.red, kCaptionRight.red), mix(kCaptionLeft.green, kCaptionRight.green),
                       mix(kCaptionLeft.blue, kCaptionRight.blue)});
  }
  return colours;
}

// A ring `thickness` wide just inside the rectangle: the top and left edges
// in one ink, the bottom and right edges in another.
void bevel(IndexedPicture& p, int left, int top, int right, int bottom, int thickness, Ink topLeft,
           Ink bottomRight) {
  p.fill(left, top, right, top + thickness - 1, topLeft);
  p.fill(left, top, left + thickness - 1, bottom, topLeft);
  p.fill(left, bottom - thickness + 1, right, bottom, bottomRight);
  p.fill(right - thickness + 1, top, right, bottom, bottomRight);
}

}  // namespace

PromptLayout promptLayout(int scale) {
  const int s = scale;
  const int width = s == 1 ? 184 : 370;
  const int height = 36 * s;
  return {width, height, 4 * s, 14 * s, width - 1 - 4 * s, 25 * s - 1};
}

IndexedPicture drawPromptPicture(int scale) {
  const int s = scale;
  const PromptLayout layout = promptLayout(s);
  const int w = layout.width;
  const int h = layout.height;
  IndexedPicture p(w, h, palette());

  // The raised window.
  p.fill(0, 0, w - 1, h - 1, kFace);
  bevel(p, 0, 0, w - 1, h - 1, s, kWhite, kDark);

  // Its caption bar.
  const int barLeft = s, barRight = w - 1 - s, barTop = s, barBottom = 10 * s - 1;
  for (int x = barLeft; x <= barRight; ++x) {
    const int shade = (x - barLeft) * (kCaptionShades - 1) / (barRight - barLeft);
    p.fill(x, barTop, x, barBottom, static_cast<std::uint8_t>(kCaptionFirst + shade));
  }
  drawPadlock(p, 4 * s, 2 * s, s, kWhite);
  drawText(p, 12 * s, 2 * s, s, "Password", kWhite);

  // The sunken field the dots go into.
  const int fieldLeft = layout.fieldLeft - 2 * s, fieldTop = layout.fieldTop - 2 * s;
  const int fieldRight = layout.fieldRight + 2 * s, fieldBottom = layout.fieldBottom + 2 * s;
  bevel(p, fieldLeft, fieldTop, fieldRight, fieldBottom, s, kShadow, kWhite);
  bevel(p, fieldLeft + s, fieldTop + s, fieldRight - s, fieldBottom - s, s, kBlack, kLight);
  p.fill(layout.fieldLeft, layout.fieldTop, layout.fieldRight, layout.fieldBottom, kWhite);
  return p;
}

}  // namespace prompt_pictures
