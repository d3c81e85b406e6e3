// Glyphs as filled shapes at the right place and size. Expected sizes come
// from the face's design: 2048 units to the em, capitals 1409 high.
#include <gtest/gtest.h>

#include <gltt.h>

#include <cmath>
#include <ostream>
#include <string>

#include "gl_canvas.h"

namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
constexpr int kOriginX = 40;
constexpr int kOriginY = 80;

// Pixels of `units` font units at a point size, at 96 dpi.
double pixels(int pointSize, double units) { return pointSize * 96.0 / 72.0 * units / 2048.0; }

class GlyphFill : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(face.open(kSans), 1); }

  GlCanvas draw(const char* text, int pointSize = 72) {
    GLTTFont font(&face);
    EXPECT_EQ(font.create(pointSize), 1);
    GlCanvas::clear();
    glTranslatef(kOriginX, kOriginY, 0);
    font.output(text);
    return GlCanvas::read();
  }

  FTFace face;
};

TEST_F(GlyphFill, RingOfOIsFilledAndItsHoleIsNot) {
  const GlCanvas canvas = draw("O");
  const PixelBox box = canvas.litBox();
  ASSERT_FALSE(box.empty());
  const int midY = (box.bottom + box.top) / 2;
  const int midX = (box.left + box.right) / 2;
  EXPECT_FALSE(canvas.lit(midX, midY));
  EXPECT_FALSE(canvas.lit(midX, (box.bottom + 3 * box.top) / 4));
  // Across the middle: ring, hole, ring.
  int runs = 0;
  bool inside = false;
  for (int x = box.left; x <= box.right; ++x) {
    if (canvas.lit(x, midY) != inside) {
      inside = !inside;
      if (inside) ++runs;
    }
  }
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(canvas.lit(box.left + 3, midY));
  EXPECT_TRUE(canvas.lit(box.right - 3, midY));
  EXPECT_TRUE(canvas.lit(midX, box.top - 3));
  EXPECT_TRUE(canvas.lit(midX, box.bottom + 3));
}

TEST_F(GlyphFill, IIsASolidBarOfCapitalHeight) {
  const GlCanvas canvas = draw("I");
  const PixelBox box = canvas.litBox();
  ASSERT_FALSE(box.empty());
  for (int y = box.bottom; y <= box.top; ++y) {
    for (int x = box.left; x <= box.right; ++x) ASSERT_TRUE(canvas.lit(x, y)) << x << "," << y;
  }
  EXPECT_NEAR(box.top - box.bottom + 1, pixels(72, 1409), 1.5);
}

// The scene's labels are 20 points: capitals about 18 units high, so its
// 0.07 scale makes them about 1.3 units.
TEST_F(GlyphFill, TwentyPointCapitalsAreEighteenUnitsHigh) {
  const PixelBox box = draw("I", 20).litBox();
  ASSERT_FALSE(box.empty());
  EXPECT_NEAR(box.top - box.bottom + 1, pixels(20, 1409), 1.5);
}

TEST_F(GlyphFill, HStandsOnTheBaselineJustRightOfTheOrigin) {
  const PixelBox box = draw("H").litBox();
  ASSERT_FALSE(box.empty());
  EXPECT_GE(box.left, kOriginX);
  EXPECT_LE(box.left, kOriginX + pixels(72, 200));  // its left side bearing
  EXPECT_NEAR(box.bottom, kOriginY, 1);
  EXPECT_NEAR(box.top + 1, kOriginY + pixels(72, 1409), 1.5);
}

TEST_F(GlyphFill, DescenderOfGReachesBelowTheBaseline) {
  const PixelBox box = draw("g").litBox();
  ASSERT_FALSE(box.empty());
  EXPECT_LT(box.bottom, kOriginY - pixels(72, 300));
  EXPECT_GT(box.top, kOriginY + pixels(72, 800));
}

struct AdvanceCase {
  const char* name;
  const char* text;   // ends in the "I" that is found
  double unitsBefore; // advance, in font units, before that "I"
};

void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }

class GlyphAdvance : public GlyphFill, public testing::WithParamInterface<AdvanceCase> {};

// Where the last "I" lands shows how far the characters before it moved.
TEST_P(GlyphAdvance, LastICharacterStartsAfterTheAdvances) {
  const int alone = draw("I").litBox().left;
  const GlCanvas canvas = draw(GetParam().text);
  const int midY = kOriginY + 30;
  int lastLeft = -1;
  for (int x = canvas.litBox().right; x >= 0 && canvas.lit(x, midY); --x) lastLeft = x;
  ASSERT_GE(lastLeft, 0);
  EXPECT_NEAR(lastLeft - alone, pixels(72, GetParam().unitsBefore), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, GlyphAdvance,
    testing::Values(AdvanceCase{"Alone", "I", 0}, AdvanceCase{"AfterI", "II", 569},
                    AdvanceCase{"AfterSpace", " I", 569}, AdvanceCase{"AfterTwoSpaces", "  I", 1138},
                    AdvanceCase{"AfterH", "HI", 1479},
                    // No glyph for a control code: nothing drawn, no move.
                    AdvanceCase{"AfterUnmappedCode", "\x01I", 0}),
    [](const testing::TestParamInfo<AdvanceCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The face kerns "AV" by -152 units; a code without a glyph between them
// breaks the pair, so the difference shows the kerning alone.
TEST_F(GlyphFill, KernedPairMovesCloser) {
  const int kerned = draw("AV").litBox().right;
  const int apart = draw("A\x01V").litBox().right;
  EXPECT_NEAR(kerned - apart, pixels(72, -152), 1.0);
}

}  // namespace
