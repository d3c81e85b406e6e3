#include <gtest/gtest.h>

#include <windows.h>

namespace {

DWORD gdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

TEST(GetGuiResources, CountsWhatTheProcessMadeAndHasNotDeleted) {
  GetStockObject(WHITE_BRUSH);
  const DWORD before = gdiObjects();
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
  EXPECT_EQ(gdiObjects(), before + 4);
  SelectObject(dc, bitmap);
  EXPECT_FALSE(DeleteObject(bitmap)) << "selected, so it stays";
  EXPECT_EQ(gdiObjects(), before + 4);
  DeleteDC(dc);
  DeleteObject(bitmap);
  DeleteObject(pen);
  DeleteObject(brush);
  EXPECT_EQ(gdiObjects(), before);
}

TEST(GetGuiResources, StockObjectsBelongToTheSystem) {
  const DWORD before = gdiObjects();
  for (int stock : {WHITE_BRUSH, BLACK_PEN, NULL_PEN, SYSTEM_FONT}) GetStockObject(stock);
  EXPECT_EQ(gdiObjects(), before);
}

TEST(GetGuiResources, AnswersForThisProcessAndGdiObjectsOnly) {
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetGuiResources(nullptr, GR_GDIOBJECTS), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), 7), 0u);
}

}  // namespace
