// The installer's progress box, drawn exactly as its painter does: white box,
// black frame, centred text, then the blue bar in R2_MERGEPENNOT, which
// turns the covered black letters white, and one blit into the dialog.
#include "canvas.h"
#include "window_surface.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kOutline = RGB(0, 0, 10);

constexpr int kW = 120;
constexpr int kH = 20;

struct Counts {
  int black = 0, white = 0, blue = 0, outline = 0, other = 0;
};

Counts countColumns(HDC dc, int fromX, int toX, int fromY, int toY) {
  Counts counts;
  for (int y = fromY; y <= toY; ++y) {
    for (int x = fromX; x <= toX; ++x) {
      const COLORREF pixel = GetPixel(dc, x, y);
      if (pixel == kBlack) ++counts.black;
      else if (pixel == kWhite) ++counts.white;
      else if (pixel == kBlue) ++counts.blue;
      else if (pixel == kOutline) ++counts.outline;
      else ++counts.other;
    }
  }
  return counts;
}

class ProgressBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::resizeWindowSurface(dialog_, 300, 120);
    dc_ = GetDC(dialog_);
    memory_ = CreateCompatibleDC(dc_);
    bitmap_ = CreateCompatibleBitmap(dc_, kW + 1, kH + 1);
    oldBitmap_ = SelectObject(memory_, bitmap_);
  }
  void TearDown() override {
    SelectObject(memory_, oldBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
    ReleaseDC(dialog_, dc_);
    win32::releaseWindowSurface(dialog_);
  }

  int paint(double q) {
    HGDIOBJ oldBrush = SelectObject(memory_, GetStockObject(WHITE_BRUSH));
    Rectangle(memory_, 0, 0, kW, kH);
    SetTextAlign(memory_, TA_CENTER | TA_TOP);
    const char* text = "50% complete";
    TextOutA(memory_, kW / 2, kH / 2 - 8, text, static_cast<int>(std::strlen(text)));
    SetROP2(memory_, R2_MERGEPENNOT);
    HBRUSH blue = CreateSolidBrush(kBlue);
    HPEN outline = CreatePen(PS_SOLID, 1, kOutline);
    SelectObject(memory_, blue);
    HGDIOBJ oldPen = SelectObject(memory_, outline);
    const int barRight = static_cast<int>((kW - 1) * q);
    Rectangle(memory_, 1, 1, barRight, kH - 1);
    BitBlt(dc_, 8, 82, kW, kH, memory_, 0, 0, SRCCOPY);
    SelectObject(memory_, oldPen);
    SelectObject(memory_, oldBrush);
    EXPECT_TRUE(DeleteObject(blue));
    EXPECT_TRUE(DeleteObject(outline));
    return barRight;
  }

  HWND dialog_ = reinterpret_cast<HWND>(0xD1A);
  HDC dc_ = nullptr;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
};

TEST_F(ProgressBarTest, HalfwayBarTurnsTheCoveredTextWhite) {
  const int barRight = paint(0.5);  // 59
  // The frame: black all round the box.
  for (int x = 0; x < kW; ++x) {
    EXPECT_EQ(GetPixel(memory_, x, 0), kBlack) << x;
    EXPECT_EQ(GetPixel(memory_, x, kH - 1), kBlack) << x;
  }
  for (int y = 0; y < kH; ++y) EXPECT_EQ(GetPixel(memory_, kW - 1, y), kBlack) << y;
  // The bar's outline over white shows its own colour; inside, the bar is
  // blue where the box was white and white where the letters were.
  EXPECT_EQ(GetPixel(memory_, 1, 1), kOutline);
  EXPECT_EQ(GetPixel(memory_, barRight - 1, kH - 2), kOutline);
  const Counts inside = countColumns(memory_, 2, barRight - 2, 2, kH - 3);
  EXPECT_EQ(inside.black, 0);
  EXPECT_EQ(inside.other, 0);
  EXPECT_GT(inside.blue, inside.white);
  EXPECT_GT(inside.white, 5) << "the left half of the text reads white on blue";
  // Right of the bar the text is still black on white.
  const Counts outside = countColumns(memory_, barRight, kW - 2, 1, kH - 2);
  EXPECT_GT(outside.black, 5);
  EXPECT_EQ(outside.blue, 0);
  // The extra column and row stay as the bitmap was made, and stay behind.
  EXPECT_EQ(GetPixel(memory_, kW, 3), kBlack);
  const win32::Surface& surface = *win32::windowSurface(dialog_);
  EXPECT_EQ(surface.pixels[82 * 300 + 8], kBlack);
  EXPECT_EQ(surface.pixels[83 * 300 + 9], kOutline);
  EXPECT_EQ(surface.pixels[(82 + kH) * 300 + 8], kBlack);
  EXPECT_EQ(surface.drawn[(82 + kH) * 300 + 8], 0);
  EXPECT_EQ(surface.drawn[(82 + kH - 1) * 300 + 8 + kW - 1], 1);
  EXPECT_EQ(surface.drawn[(82 + kH - 1) * 300 + 8 + kW], 0);
}

TEST_F(ProgressBarTest, FullBarEndsAgainstTheFrame) {
  const int barRight = paint(1.0);
  EXPECT_EQ(barRight, kW - 1);
  EXPECT_EQ(GetPixel(memory_, kW - 2, kH / 2), kOutline);
  EXPECT_EQ(GetPixel(memory_, kW - 1, kH / 2), kBlack);
  EXPECT_EQ(countColumns(memory_, 2, kW - 3, 2, kH - 3).black, 0);
}

}  // namespace
