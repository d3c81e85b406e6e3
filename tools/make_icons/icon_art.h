// The programs' icons, drawn in code: 32 x 32 pixels in the 16 colours of the
// standard icon palette, with transparent pixels for the mask.
#ifndef VORTALINE_TOOLS_MAKE_ICONS_ICON_ART_H
#define VORTALINE_TOOLS_MAKE_ICONS_ICON_ART_H

#include <array>
#include <cstdint>

namespace icons {

constexpr int kSize = 32;
constexpr int kTransparent = -1;

// Palette indices: the 16 colours every icon of this kind shares.
enum Colour : int {
  kBlack = 0, kMaroon, kGreen, kOlive, kNavy, kPurple, kTeal, kSilver,
  kGray, kRed, kLime, kYellow, kBlue, kFuchsia, kAqua, kWhite,
};

// RGB of each palette index.
extern const std::array<std::array<std::uint8_t, 3>, 16> kPalette;

// Row-major from the top-left; each entry a palette index or kTransparent.
using Picture = std::array<std::array<int, kSize>, kSize>;

// The saver: star streaks rushing out of a swirling vortex.
Picture drawVortex();
// The installer: a diskette.
Picture drawDiskette();

}  // namespace icons

#endif
