// The progress box as the installer paints it into its own "DLG": the
// percentage and the bar for the copy's progress, checked pixel by pixel
// against the text alone as GDI's default font writes it.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include <cstring>
#include <string>
#include <vector>

#include "setup/installer_state.h"
#include "setup/progress_bar.h"
#include "setup/setup_script.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kOutline = RGB(0, 0, 10);

INT_PTR CALLBACK quietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class ProgressBox : public testing::Test {
 protected:
  void SetUp() override {
    installerState = InstallerState();
    std::memset(&setupScript, 0, sizeof setupScript);
    dialog_ = CreateDialogParamA(nullptr, "DLG", nullptr, quietProc, 0);
    ASSERT_NE(dialog_, nullptr);
    RECT box;
    GetClientRect(GetDlgItem(dialog_, 202), &box);
    w_ = box.right;
    h_ = box.bottom;
    installerState.copying = 1;
    setupScript.pairCount = 1;
  }
  void TearDown() override { DestroyWindow(dialog_); }

  void paint(int copied, int total) {
    installerState.bytesCopied = copied;
    setupScript.totalBytes = total;
    paintProgressBar(dialog_);
    shot_ = headless::windowPixels(dialog_);
  }
  // A pixel of the box, from its top-left corner at (8, 82) in the dialog.
  COLORREF at(int x, int y) const {
    return shot_.pixels[static_cast<std::size_t>((kProgressBoxY + y) * shot_.width + kProgressBoxX + x)];
  }
  bool drawnAt(int x, int y) const {
    return shot_.drawn[static_cast<std::size_t>((kProgressBoxY + y) * shot_.width + kProgressBoxX + x)] != 0;
  }
  bool anythingDrawn() const {
    for (std::uint8_t d : shot_.drawn) {
      if (d != 0) return true;
    }
    return false;
  }

  // Where the letters of `text` lie in a box of this size: TextOutA alone,
  // centred as the box centres it, black on white.
  std::vector<bool> inkOf(const std::string& text) const {
    HDC dc = GetDC(dialog_);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, w_, h_);
    HGDIOBJ oldBitmap = SelectObject(mem, bitmap);
    HGDIOBJ oldPen = SelectObject(mem, GetStockObject(NULL_PEN));
    Rectangle(mem, 0, 0, w_ + 1, h_ + 1);  // the stock white brush, no border
    SetTextAlign(mem, TA_CENTER | TA_TOP);
    TextOutA(mem, w_ / 2, h_ / 2 - 8, text.c_str(), static_cast<int>(text.size()));
    std::vector<bool> ink(static_cast<std::size_t>(w_) * h_);
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) ink[static_cast<std::size_t>(y) * w_ + x] = GetPixel(mem, x, y) == kBlack;
    }
    SelectObject(mem, oldPen);
    SelectObject(mem, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(mem);
    ReleaseDC(dialog_, dc);
    return ink;
  }

  // The frame, the text and a bar ending at barRight (none when 0), as the
  // mix mode makes them: blue over white, white over black.
  void expectBox(const std::string& text, int barRight) {
    SCOPED_TRACE(text + ", bar to " + std::to_string(barRight));
    const std::vector<bool> ink = inkOf(text);
    int letters = 0;
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const bool letter = ink[static_cast<std::size_t>(y) * w_ + x];
        letters += letter;
        const bool frame = x == 0 || y == 0 || x == w_ - 1 || y == h_ - 1;
        const bool inBar = barRight > 0 && x >= 1 && x < barRight && y >= 1 && y < h_ - 1;
        const bool barEdge = inBar && (x == 1 || x == barRight - 1 || y == 1 || y == h_ - 2);
        const COLORREF under = frame || letter ? kBlack : kWhite;
        COLORREF expected = under;
        if (inBar) expected = under == kBlack ? kWhite : (barEdge ? kOutline : kBlue);
        ASSERT_EQ(at(x, y), expected) << "at " << x << "," << y;
      }
    }
    EXPECT_GT(letters, 20) << "the text is there to be read";
  }

  HWND dialog_ = nullptr;
  int w_ = 0;
  int h_ = 0;
  headless::WindowPixels shot_;
};

struct BoxCase {
  int copied;
  int total;
  const char* text;
  int barRight;  // 0: no bar
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.copied << " of " << c.total; }

class ProgressBoxShows : public ProgressBox, public testing::WithParamInterface<BoxCase> {};

TEST_P(ProgressBoxShows, ItsPercentageAndBar) {
  // 258 x 18 dialog units of the hidden control 202.
  ASSERT_EQ(w_, 387);
  ASSERT_EQ(h_, 29);
  paint(GetParam().copied, GetParam().total);
  expectBox(GetParam().text, GetParam().barRight);
}

// The bar ends at (W - 1) x q, W = 387; beyond the bitmap GDI clips it, so
// above the total the bar takes the whole inside and turns the frame's
// right edge white.
INSTANTIATE_TEST_SUITE_P(Copied, ProgressBoxShows,
                         testing::Values(BoxCase{0, 100, "0% complete", 0},
                                         // (W - 1) x q would end at column 3, yet 0% shows no bar
                                         BoxCase{8, 1000, "0% complete", 0},
                                         BoxCase{1, 3, "33% complete", 128},
                                         // 0.29 in double is a hair below, so 28.999... truncates to 28
                                         BoxCase{29, 100, "28% complete", 111},
                                         BoxCase{53, 100, "53% complete", 204},
                                         BoxCase{100, 100, "100% complete", 386},
                                         BoxCase{150, 100, "150% complete", 579},
                                         // beyond an int32 the percentage and the bar stay at its end
                                         BoxCase{2147483647, 1, "2147483647% complete", 2147483647}));

TEST_F(ProgressBox, BelowOnePercentTheFrameKeepsItsLeftEdge) {
  // 2 of 1000: the bar would end at column 0, before its start.
  paint(2, 1000);
  expectBox("0% complete", 0);
  for (int y = 0; y < h_; ++y) ASSERT_EQ(at(0, y), kBlack) << y;
}

TEST_F(ProgressBox, LandsAtItsPlaceInOneBlitOfTheBoxSize) {
  paint(42, 100);
  EXPECT_TRUE(drawnAt(0, 0));
  EXPECT_TRUE(drawnAt(w_ - 1, h_ - 1));
  EXPECT_FALSE(drawnAt(-1, 0));
  EXPECT_FALSE(drawnAt(0, -1));
  EXPECT_FALSE(drawnAt(w_, 0));
  EXPECT_FALSE(drawnAt(0, h_));
  int drawn = 0;
  for (std::uint8_t d : shot_.drawn) drawn += d;
  EXPECT_EQ(drawn, w_ * h_);
}

TEST_F(ProgressBox, NothingIsDrawnWhileNotCopyingOrWithoutPairs) {
  installerState.copying = 0;
  paint(50, 100);
  EXPECT_FALSE(anythingDrawn());
  installerState.copying = 1;
  setupScript.pairCount = 0;
  paint(50, 100);
  EXPECT_FALSE(anythingDrawn());
}

TEST_F(ProgressBox, WithoutAByteTotalItCountsThePairsFinished) {
  setupScript.pairCount = 4;
  installerState.currentPair = 1;
  paint(123456, 0);
  expectBox("25% complete", 96);
  installerState.currentPair = 4;
  paint(123456, -7);
  expectBox("100% complete", 386);
}

TEST_F(ProgressBox, HoldsNoGdiObjectBetweenCalls) {
  paint(1, 2);  // the stock objects come alive on first use
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  for (int i = 0; i < 1000; ++i) {
    installerState.bytesCopied = i;
    paintProgressBar(dialog_);
  }
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
}

}  // namespace
