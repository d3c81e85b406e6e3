// TextOutA in the system font: where the alignment puts the cell, its
// colours, and that the mix mode leaves text alone.
#include "canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
};

// The bounding box of every pixel that is not `background`.
Box boxOf(const Canvas& canvas, COLORREF background) {
  Box box;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (GetPixel(canvas.dc(), x, y) == background) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// Only ink counts: the rows that hold a pixel of `ink`.
Box inkOf(const Canvas& canvas, COLORREF ink) {
  Box box;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (GetPixel(canvas.dc(), x, y) != ink) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

struct AlignCase {
  const char* name;
  UINT align;
  int x, y;
  // Where the 16-pixel cell's left and top edges go, given the text's width.
  int (*expectedLeft)(int x, int width);
  int expectedTop;
};

void PrintTo(const AlignCase& c, std::ostream* out) { *out << c.name; }

const AlignCase kCases[] = {
    {"LeftTop", TA_LEFT | TA_TOP, 10, 5, [](int x, int) { return x; }, 5},
    {"CenterTop", TA_CENTER | TA_TOP, 60, 5, [](int x, int w) { return x - w / 2; }, 5},
    {"RightTop", TA_RIGHT | TA_TOP, 110, 5, [](int x, int w) { return x - w; }, 5},
    {"CenterBottom", TA_CENTER | TA_BOTTOM, 60, 30, [](int x, int w) { return x - w / 2; }, 14},
};

class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignTest, PutsTheCellWhereTheAlignmentSays) {
  const AlignCase& c = GetParam();
  const char* text = "42% complete";
  Canvas canvas(140, 40, kRed);
  SIZE size{};
  ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), text, static_cast<int>(std::strlen(text)), &size));
  EXPECT_EQ(size.cy, 16);
  EXPECT_GT(size.cx, 40);
  EXPECT_EQ(SetTextAlign(canvas.dc(), c.align), static_cast<UINT>(TA_LEFT | TA_TOP));
  ASSERT_TRUE(TextOutA(canvas.dc(), c.x, c.y, text, static_cast<int>(std::strlen(text))));
  const Box box = boxOf(canvas, kRed);
  EXPECT_EQ(box.left, c.expectedLeft(c.x, size.cx));
  EXPECT_EQ(box.right, c.expectedLeft(c.x, size.cx) + size.cx - 1);
  EXPECT_EQ(box.top, c.expectedTop);
  EXPECT_EQ(box.bottom, c.expectedTop + 15);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextOutTest, BaselineAlignmentSitsCapitalsOnTheLine) {
  Canvas canvas(60, 40, kWhite);
  SetTextAlign(canvas.dc(), TA_LEFT | TA_BASELINE);
  TextOutA(canvas.dc(), 5, 25, "HE", 2);
  const Box ink = inkOf(canvas, kBlack);
  EXPECT_EQ(ink.bottom, 24);
  EXPECT_GE(ink.top, 25 - 13);
  EXPECT_GE(25 - ink.top, 9) << "capitals are about ten pixels tall";
}

TEST(TextOutTest, DefaultIsBlackInkOnOpaqueWhite) {
  Canvas canvas(40, 20, kRed);
  TextOutA(canvas.dc(), 0, 0, "Ag", 2);
  int black = 0, white = 0, other = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 10; ++x) {
      const COLORREF pixel = GetPixel(canvas.dc(), x, y);
      black += pixel == kBlack;
      white += pixel == kWhite;
      other += pixel != kBlack && pixel != kWhite;
    }
  }
  EXPECT_GT(black, 10);
  EXPECT_GT(white, black);
  EXPECT_EQ(other, 0) << "thresholded, no grey";
}

TEST(TextOutTest, MixModeDoesNotAffectText) {
  Canvas plain(40, 20, kRed);
  Canvas mixed(40, 20, kRed);
  SetROP2(mixed.dc(), R2_NOT);
  TextOutA(plain.dc(), 2, 2, "Hi", 2);
  TextOutA(mixed.dc(), 2, 2, "Hi", 2);
  const std::map<COLORREF, char> legend = {{kRed, '.'}, {kBlack, 'K'}, {kWhite, 'W'}};
  EXPECT_EQ(mixed.picture(legend), plain.picture(legend));
}

TEST(TextOutTest, TransparentModeKeepsTheBackgroundAndColoursInk) {
  Canvas canvas(40, 20, kRed);
  SetBkMode(canvas.dc(), TRANSPARENT);
  SetTextColor(canvas.dc(), RGB(0, 0, 255));
  TextOutA(canvas.dc(), 0, 0, "M", 1);
  const std::string picture = canvas.picture({{kRed, '.'}, {RGB(0, 0, 255), 'B'}});
  EXPECT_EQ(picture.find('?'), std::string::npos);
  EXPECT_NE(picture.find('B'), std::string::npos);
}

TEST(TextOutTest, EmptyTextDrawsNothingAndBadArgumentsFail) {
  Canvas canvas(10, 10, kRed);
  EXPECT_TRUE(TextOutA(canvas.dc(), 0, 0, "", 0));
  EXPECT_EQ(boxOf(canvas, kRed).right, -1);
  EXPECT_FALSE(TextOutA(canvas.dc(), 0, 0, nullptr, 3));
  EXPECT_FALSE(TextOutA(canvas.dc(), 0, 0, "abc", -1));
}

}  // namespace
