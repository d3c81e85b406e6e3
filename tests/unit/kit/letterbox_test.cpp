#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "letterbox.h"

namespace {

struct FitCase {
  const char* what;
  int frameWidth, frameHeight, screenWidth, screenHeight;
  kit::Letterbox box;
  bool wholePixels;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class FitFrame : public testing::TestWithParam<FitCase> {};

TEST_P(FitFrame, FillsTheScreenWithTheFramesAspectCentred) {
  const FitCase& c = GetParam();
  kit::Letterbox box = kit::fitFrame(c.frameWidth, c.frameHeight, c.screenWidth, c.screenHeight);
  EXPECT_EQ(box.x, c.box.x);
  EXPECT_EQ(box.y, c.box.y);
  EXPECT_EQ(box.width, c.box.width);
  EXPECT_EQ(box.height, c.box.height);
  EXPECT_EQ(kit::scalesByWholePixels(box, c.frameWidth, c.frameHeight), c.wholePixels);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, FitFrame,
    testing::Values(FitCase{"equal sizes", 640, 480, 640, 480, {0, 0, 640, 480}, true},
                    FitCase{"a taller screen: bars above and below", 640, 480, 1280, 1024, {0, 32, 1280, 960}, true},
                    FitCase{"a wider screen: bars left and right", 640, 480, 1920, 1080, {240, 0, 1440, 1080}, false},
                    FitCase{"a laptop's 1366 x 768", 640, 480, 1366, 768, {171, 0, 1024, 768}, false},
                    FitCase{"four times over", 320, 200, 1280, 1024, {0, 112, 1280, 800}, true},
                    FitCase{"a wide mode on a square-ish screen", 1280, 720, 1280, 1024, {0, 152, 1280, 720}, true},
                    FitCase{"a 5:4 mode on a 16:9 screen", 1280, 1024, 1920, 1080, {285, 0, 1350, 1080}, false},
                    FitCase{"the odd pixel goes to the bar below", 640, 480, 1281, 1024, {0, 31, 1281, 961}, false},
                    FitCase{"the same aspect, smaller", 1600, 1200, 800, 600, {0, 0, 800, 600}, false},
                    FitCase{"no frame at all", 0, 0, 1280, 1024, {0, 0, 1280, 1024}, false}));

struct PointCase {
  const char* what;
  int frameWidth, frameHeight, screenWidth, screenHeight;
  int screenX, screenY;
  int frameX, frameY;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.what; }

class ScreenToFrame : public testing::TestWithParam<PointCase> {};

TEST_P(ScreenToFrame, GivesThePixelOfTheFrameUnderThePoint) {
  const PointCase& c = GetParam();
  kit::Letterbox box = kit::fitFrame(c.frameWidth, c.frameHeight, c.screenWidth, c.screenHeight);
  int32_t x = -99, y = -99;
  kit::screenToFrame(box, c.frameWidth, c.frameHeight, c.screenX, c.screenY, &x, &y);
  EXPECT_EQ(x, c.frameX);
  EXPECT_EQ(y, c.frameY);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, ScreenToFrame,
    testing::Values(PointCase{"equal sizes: the top-left pixel", 640, 480, 640, 480, 0, 0, 0, 0},
                    PointCase{"equal sizes: the bottom-right pixel", 640, 480, 640, 480, 639, 479, 639, 479},
                    PointCase{"equal sizes: off the screen", 640, 480, 640, 480, -5, 500, 0, 479},
                    PointCase{"taller: the frame's first pixel", 640, 480, 1280, 1024, 0, 32, 0, 0},
                    PointCase{"taller: still the first pixel", 640, 480, 1280, 1024, 1, 33, 0, 0},
                    PointCase{"taller: the second pixel", 640, 480, 1280, 1024, 2, 34, 1, 1},
                    PointCase{"taller: the middle", 640, 480, 1280, 1024, 640, 512, 320, 240},
                    PointCase{"taller: the frame's last pixel", 640, 480, 1280, 1024, 1279, 991, 639, 479},
                    PointCase{"taller: the bar above", 640, 480, 1280, 1024, 640, 0, 320, 0},
                    PointCase{"taller: the bar below", 640, 480, 1280, 1024, 640, 1023, 320, 479},
                    PointCase{"wider: the frame's first pixel", 640, 480, 1366, 768, 171, 0, 0, 0},
                    PointCase{"wider: the bar on the left", 640, 480, 1366, 768, 170, 100, 0, 62},
                    PointCase{"wider: the frame's last pixel", 640, 480, 1366, 768, 1194, 767, 639, 479},
                    PointCase{"wider: the bar on the right", 640, 480, 1366, 768, 1365, 0, 639, 0}));

}  // namespace
