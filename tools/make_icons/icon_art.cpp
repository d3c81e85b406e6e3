#include "icon_art.h"

#include <cmath>

namespace icons {

const std::array<std::array<std::uint8_t, 3>, 16> kPalette = {{
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0},
    {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

namespace {

constexpr double kPi = 3.14159265358979323846;

Picture empty() {
  Picture picture;
  for (auto& row : picture) row.fill(kTransparent);
  return picture;
}

void fill(Picture& picture, int left, int top, int right, int bottom, int colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) picture[y][x] = colour;
  }
}

void frame(Picture& picture, int left, int top, int right, int bottom, int colour) {
  for (int x = left; x <= right; ++x) picture[top][x] = picture[bottom][x] = colour;
  for (int y = top; y <= bottom; ++y) picture[y][left] = picture[y][right] = colour;
}

}  // namespace

Picture drawVortex() {
  Picture picture = empty();
  const double centre = (kSize - 1) / 2.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - centre;
      const double dy = y - centre;
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r > 15.6) continue;
      if (r > 14.6) {
        picture[y][x] = kNavy;  // the rim
        continue;
      }
      // Three arms winding inwards: the angle, turned by the radius.
      const double angle = std::atan2(dy, dx) + r * 0.32;
      const double arm = std::fmod(angle + 8 * kPi, 2 * kPi / 3) / (2 * kPi / 3);
      int colour = kBlack;
      if (arm < 0.16) colour = r < 6 ? kWhite : kAqua;
      else if (arm < 0.30) colour = kTeal;
      else if (arm < 0.40) colour = kNavy;
      if (r < 2.5) colour = kWhite;
      picture[y][x] = colour;
    }
  }
  // Star streaks: short radial lines, brighter at their outer end.
  const double streaks[][3] = {{0.4, 7, 13}, {1.3, 9, 14}, {2.2, 6, 12}, {3.0, 8, 14},
                               {3.9, 10, 14}, {4.7, 5, 11}, {5.5, 9, 13}, {6.0, 6, 10}};
  for (const auto& streak : streaks) {
    for (double r = streak[1]; r <= streak[2]; r += 0.5) {
      const int x = static_cast<int>(std::lround(centre + r * std::cos(streak[0])));
      const int y = static_cast<int>(std::lround(centre + r * std::sin(streak[0])));
      picture[y][x] = r > streak[2] - 2 ? kWhite : kYellow;
    }
  }
  return picture;
}

Picture drawDiskette() {
  Picture picture = empty();
  // The body, with its corner cut at the top right.
  fill(picture, 3, 2, 28, 29, kNavy);
  frame(picture, 3, 2, 28, 29, kBlack);
  for (int i = 0; i < 4; ++i) {
    const int edge = 25 + i;
    picture[2 + i][edge] = kBlack;
    for (int x = edge + 1; x <= 28; ++x) picture[2 + i][x] = kTransparent;
  }
  // The metal shutter with its slot.
  fill(picture, 9, 2, 22, 11, kSilver);
  frame(picture, 9, 2, 22, 11, kGray);
  fill(picture, 17, 4, 19, 9, kBlack);
  // The label, with lines of writing.
  fill(picture, 6, 15, 25, 28, kWhite);
  frame(picture, 6, 15, 25, 28, kGray);
  for (int y : {18, 21, 24}) fill(picture, 8, y, y == 24 ? 17 : 23, y, kBlue);
  // The write-protect hole.
  fill(picture, 5, 4, 6, 5, kBlack);
  return picture;
}

}  // namespace icons
