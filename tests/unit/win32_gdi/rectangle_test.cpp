// Rectangle's pixels: which the pen and which the brush covers, the right and
// bottom edges left out, the null pen's smaller shape, clipping.
#include "canvas.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct RectangleCase {
  const char* name;
  bool nullPen;
  bool nullBrush;
  int left, top, right, bottom;
  const char* expected;  // '.' background, 'P' pen, 'B' brush
};

void PrintTo(const RectangleCase& c, std::ostream* out) { *out << c.name; }

const RectangleCase kCases[] = {
    {"PenAroundBrush", false, false, 1, 1, 6, 5,
     "......./.PPPPP./.PBBBP./.PBBBP./.PPPPP./......."},
    {"NullPenFillsOneLess", true, false, 1, 1, 6, 5,
     "......./.BBBB../.BBBB../.BBBB../......./......."},
    {"NullBrushLeavesTheInside", false, true, 1, 1, 6, 5,
     "......./.PPPPP./.P...P./.P...P./.PPPPP./......."},
    {"CornersInEitherOrder", false, false, 6, 5, 1, 1,
     "......./.PPPPP./.PBBBP./.PBBBP./.PPPPP./......."},
    {"WholeCanvas", false, false, 0, 0, 7, 6,
     "PPPPPPP/PBBBBBP/PBBBBBP/PBBBBBP/PBBBBBP/PPPPPPP"},
    {"ClippedAtTheTopLeft", false, false, -2, -2, 3, 3,
     "BBP..../BBP..../PPP..../......./......./......."},
    {"ClippedAtTheBottomRight", false, false, 4, 3, 10, 10,
     "......./......./......./....PPP/....PBB/....PBB"},
    {"OnePixelWide", false, false, 2, 1, 3, 4,
     "......./..P..../..P..../..P..../......./......."},
    {"EmptyDrawsNothing", false, false, 2, 2, 2, 5,
     "......./......./......./......./......./......."},
};

class RectangleTest : public ::testing::TestWithParam<RectangleCase> {};

TEST_P(RectangleTest, CoversExactlyItsPixels) {
  const RectangleCase& c = GetParam();
  Canvas canvas(7, 6, kRed);
  HPEN pen = CreatePen(c.nullPen ? PS_NULL : PS_SOLID, 1, kGreen);
  HBRUSH brush = CreateSolidBrush(kBlue);
  HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), c.nullBrush ? GetStockObject(NULL_BRUSH) : brush);
  EXPECT_TRUE(Rectangle(canvas.dc(), c.left, c.top, c.right, c.bottom));
  EXPECT_EQ(canvas.picture({{kRed, '.'}, {kGreen, 'P'}, {kBlue, 'B'}}), c.expected);
  SelectObject(canvas.dc(), oldPen);
  SelectObject(canvas.dc(), oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RectangleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectangleDefaultsTest, MemoryDcDrawsBlackBorderAndWhiteInside) {
  Canvas canvas(4, 4, kRed);
  Rectangle(canvas.dc(), 0, 0, 4, 4);
  EXPECT_EQ(canvas.picture({{kRed, '.'}, {RGB(0, 0, 0), 'K'}, {RGB(255, 255, 255), 'W'}}),
            "KKKK/KWWK/KWWK/KKKK");
}

TEST(RectangleDefaultsTest, XorTouchesEachBorderPixelOnce) {
  // A corner painted twice would come back to the background colour.
  Canvas canvas(3, 3, RGB(0, 0, 0));
  SelectObject(canvas.dc(), GetStockObject(WHITE_PEN));
  SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
  SetROP2(canvas.dc(), R2_XORPEN);
  Rectangle(canvas.dc(), 0, 0, 3, 3);
  EXPECT_EQ(canvas.picture({{RGB(0, 0, 0), '.'}, {RGB(255, 255, 255), 'W'}}), "WWW/W.W/WWW");
}

TEST(RectangleDefaultsTest, UnknownDcFails) {
  EXPECT_FALSE(Rectangle(reinterpret_cast<HDC>(0x1234), 0, 0, 2, 2));
}

}  // namespace
