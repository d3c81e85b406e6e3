// The installer's progress box, drawn exactly as its painter does: white box,
// black frame, centred text, then the blue bar in R2_MERGEPENNOT, which
// turns the covered black letters white, and one blit into the dialog.
#include "canvas.h"
#include "window_surface.h"

#include <gtest/gtest.h>

#include <win32/headless.h>

#include <algorithm>
#include <cstring>
#include <string>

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

INT_PTR CALLBACK quietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The installer's own progress dialog, its box sized by the hidden control
// 202, painted with the whole sequence: GetDC of the dialog, a compatible DC
// and bitmap, the objects the memory DC held put back, everything released.
class ProgressDialogPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_ = CreateDialogParamA(nullptr, "DLG", nullptr, quietProc, 0);
    ASSERT_NE(dialog_, nullptr);
    RECT box;
    ASSERT_TRUE(GetClientRect(GetDlgItem(dialog_, 202), &box));
    w_ = box.right;
    h_ = box.bottom;
  }
  void TearDown() override { DestroyWindow(dialog_); }

  int paint(int copied, int total) {
    const double q = static_cast<double>(copied) / static_cast<double>(total);
    const int n = static_cast<int>(q * 100.0);
    const std::string text = std::to_string(n) + "% complete";
    HDC dc = GetDC(dialog_);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, w_ + 1, h_ + 1);
    HGDIOBJ oldBitmap = SelectObject(mem, bitmap);
    HGDIOBJ oldBrush = SelectObject(mem, GetStockObject(WHITE_BRUSH));
    Rectangle(mem, 0, 0, w_, h_);
    SetTextAlign(mem, TA_CENTER | TA_TOP);
    TextOutA(mem, w_ / 2, h_ / 2 - 8, text.c_str(), static_cast<int>(text.size()));
    SetROP2(mem, R2_MERGEPENNOT);
    HBRUSH blue = CreateSolidBrush(kBlue);
    HPEN pen = CreatePen(PS_SOLID, 1, kOutline);
    SelectObject(mem, blue);
    HGDIOBJ oldPen = SelectObject(mem, pen);
    const int barRight = static_cast<int>((w_ - 1) * q);
    Rectangle(mem, 1, 1, barRight, h_ - 1);
    EXPECT_TRUE(BitBlt(dc, 8, 82, w_, h_, mem, 0, 0, SRCCOPY));
    EXPECT_EQ(SelectObject(mem, oldPen), pen);
    EXPECT_EQ(SelectObject(mem, oldBrush), blue);
    EXPECT_EQ(SelectObject(mem, oldBitmap), bitmap);
    EXPECT_TRUE(DeleteObject(blue));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_EQ(ReleaseDC(dialog_, dc), 1);
    return barRight;
  }

  COLORREF at(const headless::WindowPixels& shot, int x, int y) const {
    return shot.pixels[static_cast<std::size_t>((82 + y) * shot.width + 8 + x)];
  }
  bool drawn(const headless::WindowPixels& shot, int x, int y) const {
    return shot.drawn[static_cast<std::size_t>((82 + y) * shot.width + 8 + x)] != 0;
  }

  HWND dialog_ = nullptr;
  int w_ = 0;
  int h_ = 0;
};

TEST_F(ProgressDialogPaint, FortyTwoPercentShowsCentredTextHalfWhiteOnBlue) {
  // 258 x 18 dialog units in the dialog's 8-point font.
  EXPECT_EQ(w_, 387);
  EXPECT_EQ(h_, 29);
  const int barRight = paint(42, 100);
  EXPECT_EQ(barRight, 162);
  const headless::WindowPixels shot = headless::windowPixels(dialog_);
  ASSERT_GE(shot.width, 8 + w_ + 1);
  ASSERT_GE(shot.height, 82 + h_ + 1);

  // The black frame all round; the bar starts inside it.
  for (int x = 0; x < w_; ++x) {
    ASSERT_EQ(at(shot, x, 0), kBlack) << x;
    ASSERT_EQ(at(shot, x, h_ - 1), kBlack) << x;
  }
  for (int y = 0; y < h_; ++y) {
    ASSERT_EQ(at(shot, 0, y), kBlack) << y;
    ASSERT_EQ(at(shot, w_ - 1, y), kBlack) << y;
  }
  // The bar's outline over white.
  for (int x = 1; x < barRight; ++x) {
    ASSERT_EQ(at(shot, x, 1), kOutline) << x;
    ASSERT_EQ(at(shot, x, h_ - 2), kOutline) << x;
  }
  for (int y = 1; y < h_ - 1; ++y) ASSERT_EQ(at(shot, 1, y), kOutline) << y;

  // Letters: white inside the bar, black beyond it, nothing else anywhere.
  int inkLeft = w_, inkRight = -1, inkTop = h_, inkBottom = -1;
  int whiteLetters = 0, blackLetters = 0;
  for (int y = 2; y < h_ - 2; ++y) {
    for (int x = 2; x < w_ - 1; ++x) {
      const COLORREF pixel = at(shot, x, y);
      const bool inBar = x < barRight - 1;
      bool ink = false;
      if (inBar) {
        ASSERT_TRUE(pixel == kBlue || pixel == kWhite) << x << "," << y << " " << std::hex << pixel;
        ink = pixel == kWhite;
        whiteLetters += ink;
      } else if (x >= barRight) {
        ASSERT_TRUE(pixel == kWhite || pixel == kBlack) << x << "," << y << " " << std::hex << pixel;
        ink = pixel == kBlack;
        blackLetters += ink;
      }
      if (ink) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
        inkTop = std::min(inkTop, y);
        inkBottom = std::max(inkBottom, y);
      }
    }
  }
  EXPECT_GT(whiteLetters, 10) << "the covered part of the text reads white on blue";
  EXPECT_GT(blackLetters, 10);
  EXPECT_LT(inkLeft, barRight - 1);
  // Centred on the box, below the line h / 2 - 8 where its cell starts.
  EXPECT_NEAR((inkLeft + inkRight) / 2.0, w_ / 2.0, 3.0) << inkLeft << ".." << inkRight;
  EXPECT_GE(inkTop, h_ / 2 - 8);
  EXPECT_LE(inkBottom, h_ / 2 + 8);

  // One blit of w x h at (8, 82): the bitmap's extra row and column stay out.
  EXPECT_TRUE(drawn(shot, w_ - 1, h_ - 1));
  EXPECT_FALSE(drawn(shot, w_, 0));
  EXPECT_FALSE(drawn(shot, 0, h_));
  EXPECT_FALSE(drawn(shot, -1, 0));
  EXPECT_FALSE(drawn(shot, 0, -1));
}

TEST_F(ProgressDialogPaint, NothingCopiedLeavesTheTextBlackOnWhite) {
  EXPECT_EQ(paint(0, 100), 0);
  const headless::WindowPixels shot = headless::windowPixels(dialog_);
  int black = 0;
  for (int y = 1; y < h_ - 1; ++y) {
    for (int x = 1; x < w_ - 1; ++x) {
      const COLORREF pixel = at(shot, x, y);
      ASSERT_TRUE(pixel == kWhite || pixel == kBlack) << x << "," << y << " " << std::hex << pixel;
      black += pixel == kBlack;
    }
  }
  EXPECT_GT(black, 20) << "\"0% complete\"";
}

}  // namespace
