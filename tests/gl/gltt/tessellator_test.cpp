// The fill rule decides whether an inner contour is a hole: checked on
// hand-made contours, drawn straight through the tessellator.
#include <gtest/gtest.h>

#include <ostream>

#include "gl_canvas.h"
#include "glyph_tessellator.h"

namespace {

Contour square(double left, double bottom, double right, double top, bool clockwise) {
  if (clockwise) return {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

struct FillCase {
  const char* name;
  bool innerClockwise;  // the outer one is clockwise, as TrueType draws it
  bool evenOdd;
  bool centreLit;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class TessellatorFill : public testing::TestWithParam<FillCase> {};

TEST_P(TessellatorFill, InnerSquareIsAHoleOrNotByTheRule) {
  GlyphContours glyph;
  glyph.contours = {square(20, 20, 140, 140, true),
                    square(60, 60, 100, 100, GetParam().innerClockwise)};
  glyph.evenOdd = GetParam().evenOdd;
  GlCanvas::clear();
  GlyphTessellator tessellator;
  EXPECT_TRUE(tessellator.fill(glyph));
  const GlCanvas canvas = GlCanvas::read();
  EXPECT_TRUE(canvas.lit(30, 80));
  EXPECT_TRUE(canvas.lit(130, 80));
  EXPECT_EQ(canvas.lit(80, 80), GetParam().centreLit);
  EXPECT_FALSE(canvas.lit(10, 80));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TessellatorFill,
    testing::Values(FillCase{"NonZeroSameDirection", true, false, true},
                    FillCase{"NonZeroOppositeDirection", false, false, false},
                    FillCase{"EvenOddSameDirection", true, true, false},
                    FillCase{"EvenOddOppositeDirection", false, true, false}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// A contour that crosses itself needs new vertices where it crosses.
TEST(Tessellator, SelfCrossingContourFillsBothLobes) {
  GlyphContours bowTie;
  bowTie.contours = {{{20, 20}, {140, 140}, {140, 20}, {20, 140}}};
  GlCanvas::clear();
  GlyphTessellator tessellator;
  EXPECT_TRUE(tessellator.fill(bowTie));
  const GlCanvas canvas = GlCanvas::read();
  EXPECT_TRUE(canvas.lit(30, 80));
  EXPECT_TRUE(canvas.lit(130, 80));
  EXPECT_FALSE(canvas.lit(80, 130));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(Tessellator, NoContoursDrawNothing) {
  GlCanvas::clear();
  GlyphTessellator tessellator;
  EXPECT_TRUE(tessellator.fill(GlyphContours{}));
  EXPECT_EQ(GlCanvas::read().litCount(), 0);
}

}  // namespace
