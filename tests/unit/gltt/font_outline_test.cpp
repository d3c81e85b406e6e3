// Real glyphs through the face and the flattening, without any GL.
#include <gtest/gtest.h>

#include <gltt.h>

#include "face_impl.h"
#include "outline_contours.h"

namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

struct GlyphCase {
  char character;
  size_t contours;
};

void PrintTo(const GlyphCase& c, std::ostream* os) { *os << "'" << c.character << "'"; }

class FontGlyphContours : public testing::TestWithParam<GlyphCase> {};

TEST_P(FontGlyphContours, HaveTheirRingsAndHoles) {
  FTFace face;
  ASSERT_EQ(face.open(kSans), 1);
  FT_Face ft = face.impl()->face;
  ASSERT_EQ(FT_Load_Char(ft, static_cast<unsigned char>(GetParam().character), FT_LOAD_NO_SCALE), 0);
  const GlyphContours glyph = outlineContours(ft->glyph->outline, 1.0);
  EXPECT_EQ(glyph.contours.size(), GetParam().contours);
  EXPECT_FALSE(glyph.evenOdd);  // TrueType glyphs fill by non-zero winding
}

INSTANTIATE_TEST_SUITE_P(Sans, FontGlyphContours,
                         testing::Values(GlyphCase{'I', 1}, GlyphCase{'O', 2}, GlyphCase{'B', 3},
                                         GlyphCase{'8', 3}, GlyphCase{' ', 0}),
                         [](const testing::TestParamInfo<GlyphCase>& info) {
                           return info.param.character == ' ' ? std::string("space")
                                                              : std::string(1, info.param.character);
                         });

}  // namespace
