// BitBlt from a memory bitmap into a window's surface: clipping on both
// sides, the drawn mask and the change listener.
#include "canvas.h"
#include "window_surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

HWND fakeWindow(std::uintptr_t value) { return reinterpret_cast<HWND>(value); }

// Source 4 x 4: each pixel's colour encodes its place.
void fillPattern(Canvas& canvas) {
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) SetPixel(canvas.dc(), x, y, RGB(x * 10 + 1, y * 10 + 1, 7));
  }
}

class BlitToWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::resizeWindowSurface(window_, 10, 8);
    win32::onWindowSurfaceChanged([this](HWND changed) { notified_.push_back(changed); });
  }
  void TearDown() override {
    win32::onWindowSurfaceChanged(nullptr);
    win32::releaseWindowSurface(window_);
  }
  const win32::Surface& surface() const { return *win32::windowSurface(window_); }
  COLORREF at(int x, int y) const { return surface().pixels[y * surface().width + x]; }
  int drawnCount() const {
    int count = 0;
    for (auto bit : surface().drawn) count += bit;
    return count;
  }

  HWND window_ = fakeWindow(0x5150);
  std::vector<HWND> notified_;
};

TEST_F(BlitToWindowTest, CopiesIntoTheSurfaceAndMarksItDrawn) {
  Canvas source(4, 4, kRed);
  fillPattern(source);
  HDC dc = GetDC(window_);
  ASSERT_NE(dc, nullptr);
  ASSERT_TRUE(BitBlt(dc, 3, 2, 4, 4, source.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(at(3, 2), RGB(1, 1, 7));
  EXPECT_EQ(at(6, 5), RGB(31, 31, 7));
  EXPECT_EQ(drawnCount(), 16);
  EXPECT_EQ(surface().drawn[2 * 10 + 2], 0);
  EXPECT_EQ(GetPixel(dc, 4, 3), RGB(11, 11, 7));
  EXPECT_EQ(notified_, std::vector<HWND>{window_});
  EXPECT_EQ(ReleaseDC(window_, dc), 1);
}

TEST_F(BlitToWindowTest, ClipsToTheDestination) {
  Canvas source(4, 4, kRed);
  fillPattern(source);
  HDC dc = GetDC(window_);
  BitBlt(dc, 8, 6, 4, 4, source.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(drawnCount(), 4);
  EXPECT_EQ(at(9, 7), RGB(11, 11, 7));
  BitBlt(dc, -3, -3, 4, 4, source.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(drawnCount(), 5);
  EXPECT_EQ(at(0, 0), RGB(31, 31, 7));
  ReleaseDC(window_, dc);
}

TEST_F(BlitToWindowTest, ClipsToTheSource) {
  Canvas source(4, 4, kRed);
  fillPattern(source);
  HDC dc = GetDC(window_);
  BitBlt(dc, 0, 0, 6, 6, source.dc(), 2, 3, SRCCOPY);
  EXPECT_EQ(drawnCount(), 2);  // source columns 2..3 of row 3
  EXPECT_EQ(at(0, 0), RGB(21, 31, 7));
  EXPECT_EQ(at(1, 0), RGB(31, 31, 7));
  ReleaseDC(window_, dc);
}

TEST_F(BlitToWindowTest, NothingLandingNotifiesNobody) {
  Canvas source(4, 4, kRed);
  HDC dc = GetDC(window_);
  BitBlt(dc, 20, 20, 4, 4, source.dc(), 0, 0, SRCCOPY);
  EXPECT_TRUE(notified_.empty());
  EXPECT_EQ(drawnCount(), 0);
  ReleaseDC(window_, dc);
}

TEST_F(BlitToWindowTest, ResizeKeepsWhatIsStillInside) {
  Canvas source(4, 4, kRed);
  fillPattern(source);
  HDC dc = GetDC(window_);
  BitBlt(dc, 0, 0, 4, 4, source.dc(), 0, 0, SRCCOPY);
  win32::resizeWindowSurface(window_, 3, 12);
  EXPECT_EQ(surface().width, 3);
  EXPECT_EQ(at(2, 3), RGB(21, 31, 7));
  EXPECT_EQ(drawnCount(), 12);
  // The DC follows the new size.
  EXPECT_EQ(GetPixel(dc, 3, 0), CLR_INVALID);
  ReleaseDC(window_, dc);
}

TEST_F(BlitToWindowTest, WindowWithoutSurfaceDrawsNowhere) {
  HDC dc = GetDC(fakeWindow(0x7777));
  Canvas source(2, 2, kRed);
  EXPECT_TRUE(BitBlt(dc, 0, 0, 2, 2, source.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(win32::windowSurface(fakeWindow(0x7777)), nullptr);
  EXPECT_TRUE(notified_.empty());
  EXPECT_EQ(ReleaseDC(window_, dc), 0) << "released only by its own window";
  EXPECT_EQ(ReleaseDC(fakeWindow(0x7777), dc), 1);
}

TEST(BlitTest, MemoryToMemoryOverlappingSelfCopyReadsFirst) {
  Canvas canvas(4, 1, kRed);
  fillPattern(canvas);
  BitBlt(canvas.dc(), 1, 0, 3, 1, canvas.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(1, 1, 7));
  EXPECT_EQ(GetPixel(canvas.dc(), 3, 0), RGB(21, 1, 7));
}

TEST(BlitTest, UnknownRasterOperationFails) {
  Canvas a(2, 2, kRed);
  Canvas b(2, 2, 0);
  EXPECT_FALSE(BitBlt(b.dc(), 0, 0, 2, 2, a.dc(), 0, 0, 0x00123456));
  EXPECT_EQ(GetPixel(b.dc(), 0, 0), RGB(0, 0, 0));
}

}  // namespace
