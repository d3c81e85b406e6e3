// The sixteen mix modes, by pen (a border pixel) and by brush (an inside
// pixel), on known colours. With P = 0xCCCCCC and D = 0xAAAAAA every nibble
// of the result spells the mode's truth table, which is its number minus 1.
#include "canvas.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct RopCase {
  const char* name;
  int rop;
  COLORREF pen;
  COLORREF destination;
  COLORREF expected;
};

void PrintTo(const RopCase& c, std::ostream* out) { *out << c.name; }

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

const RopCase kCases[] = {
    {"Black_Nibbles", R2_BLACK, 0xCCCCCC, 0xAAAAAA, 0x000000},
    {"NotMergePen_Nibbles", R2_NOTMERGEPEN, 0xCCCCCC, 0xAAAAAA, 0x111111},
    {"MaskNotPen_Nibbles", R2_MASKNOTPEN, 0xCCCCCC, 0xAAAAAA, 0x222222},
    {"NotCopyPen_Nibbles", R2_NOTCOPYPEN, 0xCCCCCC, 0xAAAAAA, 0x333333},
    {"MaskPenNot_Nibbles", R2_MASKPENNOT, 0xCCCCCC, 0xAAAAAA, 0x444444},
    {"Not_Nibbles", R2_NOT, 0xCCCCCC, 0xAAAAAA, 0x555555},
    {"XorPen_Nibbles", R2_XORPEN, 0xCCCCCC, 0xAAAAAA, 0x666666},
    {"NotMaskPen_Nibbles", R2_NOTMASKPEN, 0xCCCCCC, 0xAAAAAA, 0x777777},
    {"MaskPen_Nibbles", R2_MASKPEN, 0xCCCCCC, 0xAAAAAA, 0x888888},
    {"NotXorPen_Nibbles", R2_NOTXORPEN, 0xCCCCCC, 0xAAAAAA, 0x999999},
    {"Nop_Nibbles", R2_NOP, 0xCCCCCC, 0xAAAAAA, 0xAAAAAA},
    {"MergeNotPen_Nibbles", R2_MERGENOTPEN, 0xCCCCCC, 0xAAAAAA, 0xBBBBBB},
    {"CopyPen_Nibbles", R2_COPYPEN, 0xCCCCCC, 0xAAAAAA, 0xCCCCCC},
    {"MergePenNot_Nibbles", R2_MERGEPENNOT, 0xCCCCCC, 0xAAAAAA, 0xDDDDDD},
    {"MergePen_Nibbles", R2_MERGEPEN, 0xCCCCCC, 0xAAAAAA, 0xEEEEEE},
    {"White_Nibbles", R2_WHITE, 0xCCCCCC, 0xAAAAAA, 0xFFFFFF},

    {"Black_BlueOverWhite", R2_BLACK, kBlue, kWhite, kBlack},
    {"NotMergePen_BlueOverWhite", R2_NOTMERGEPEN, kBlue, kWhite, kBlack},
    {"MaskNotPen_BlueOverWhite", R2_MASKNOTPEN, kBlue, kWhite, RGB(255, 255, 0)},
    {"NotCopyPen_BlueOverWhite", R2_NOTCOPYPEN, kBlue, kWhite, RGB(255, 255, 0)},
    {"MaskPenNot_BlueOverWhite", R2_MASKPENNOT, kBlue, kWhite, kBlack},
    {"Not_BlueOverWhite", R2_NOT, kBlue, kWhite, kBlack},
    {"XorPen_BlueOverWhite", R2_XORPEN, kBlue, kWhite, RGB(255, 255, 0)},
    {"NotMaskPen_BlueOverWhite", R2_NOTMASKPEN, kBlue, kWhite, RGB(255, 255, 0)},
    {"MaskPen_BlueOverWhite", R2_MASKPEN, kBlue, kWhite, kBlue},
    {"NotXorPen_BlueOverWhite", R2_NOTXORPEN, kBlue, kWhite, kBlue},
    {"Nop_BlueOverWhite", R2_NOP, kBlue, kWhite, kWhite},
    {"MergeNotPen_BlueOverWhite", R2_MERGENOTPEN, kBlue, kWhite, kWhite},
    {"CopyPen_BlueOverWhite", R2_COPYPEN, kBlue, kWhite, kBlue},
    {"MergePenNot_BlueOverWhite", R2_MERGEPENNOT, kBlue, kWhite, kBlue},
    {"MergePen_BlueOverWhite", R2_MERGEPEN, kBlue, kWhite, kWhite},
    {"White_BlueOverWhite", R2_WHITE, kBlue, kWhite, kWhite},

    {"Black_BlueOverBlack", R2_BLACK, kBlue, kBlack, kBlack},
    {"NotMergePen_BlueOverBlack", R2_NOTMERGEPEN, kBlue, kBlack, RGB(255, 255, 0)},
    {"MaskNotPen_BlueOverBlack", R2_MASKNOTPEN, kBlue, kBlack, kBlack},
    {"NotCopyPen_BlueOverBlack", R2_NOTCOPYPEN, kBlue, kBlack, RGB(255, 255, 0)},
    {"MaskPenNot_BlueOverBlack", R2_MASKPENNOT, kBlue, kBlack, kBlue},
    {"Not_BlueOverBlack", R2_NOT, kBlue, kBlack, kWhite},
    {"XorPen_BlueOverBlack", R2_XORPEN, kBlue, kBlack, kBlue},
    {"NotMaskPen_BlueOverBlack", R2_NOTMASKPEN, kBlue, kBlack, kWhite},
    {"MaskPen_BlueOverBlack", R2_MASKPEN, kBlue, kBlack, kBlack},
    {"NotXorPen_BlueOverBlack", R2_NOTXORPEN, kBlue, kBlack, RGB(255, 255, 0)},
    {"Nop_BlueOverBlack", R2_NOP, kBlue, kBlack, kBlack},
    {"MergeNotPen_BlueOverBlack", R2_MERGENOTPEN, kBlue, kBlack, RGB(255, 255, 0)},
    {"CopyPen_BlueOverBlack", R2_COPYPEN, kBlue, kBlack, kBlue},
    {"MergePenNot_BlueOverBlack", R2_MERGEPENNOT, kBlue, kBlack, kWhite},
    {"MergePen_BlueOverBlack", R2_MERGEPEN, kBlue, kBlack, kBlue},
    {"White_BlueOverBlack", R2_WHITE, kBlue, kBlack, kWhite},
};

class RasterOpTest : public ::testing::TestWithParam<RopCase> {};

TEST_P(RasterOpTest, PenMixesIntoTheBorder) {
  const RopCase& c = GetParam();
  Canvas canvas(3, 3, c.destination);
  HPEN pen = CreatePen(PS_SOLID, 1, c.pen);
  HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
  SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
  SetROP2(canvas.dc(), c.rop);
  Rectangle(canvas.dc(), 1, 1, 2, 2);  // one pixel, all border
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), c.expected);
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), c.destination);
  SelectObject(canvas.dc(), oldPen);
  DeleteObject(pen);
}

TEST_P(RasterOpTest, BrushMixesIntoTheInside) {
  const RopCase& c = GetParam();
  Canvas canvas(3, 3, c.destination);
  HBRUSH brush = CreateSolidBrush(c.pen);
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  SetROP2(canvas.dc(), c.rop);
  Rectangle(canvas.dc(), 1, 1, 3, 3);  // a null pen leaves one pixel, all inside
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), c.expected);
  EXPECT_EQ(GetPixel(canvas.dc(), 2, 2), c.destination);
  SelectObject(canvas.dc(), oldBrush);
  DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(AllSixteen, RasterOpTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetRop2Test, ReturnsThePreviousModeAndRefusesUnknownOnes) {
  Canvas canvas(1, 1, 0);
  EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN);
  EXPECT_EQ(SetROP2(canvas.dc(), R2_MERGEPENNOT), R2_COPYPEN);
  EXPECT_EQ(SetROP2(canvas.dc(), 0), 0);
  EXPECT_EQ(SetROP2(canvas.dc(), 17), 0);
  EXPECT_EQ(GetROP2(canvas.dc()), R2_MERGEPENNOT);
}

}  // namespace
