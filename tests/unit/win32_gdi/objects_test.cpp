// SelectObject's answers, the defaults of a memory DC, and which deletions
// GDI refuses.
#include "canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectObjectTest, ReturnsWhatItReplaces) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 10));
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), pen);
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), brush);
  EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(SYSTEM_FONT));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(SelectObjectTest, MemoryDcStartsOnAOnePixelMonochromeBitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID);
  SetPixel(dc, 0, 0, RGB(200, 200, 200));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << "black or white only";
  SetPixel(dc, 0, 0, RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
  DeleteDC(dc);
}

TEST(SelectObjectTest, BitmapsCompatibleWithAFreshMemoryDcAreMonochrome) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SetPixel(dc, 1, 1, RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(SelectObjectTest, BitmapsCompatibleWithAWindowDcAreColourAndBlack) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetObjectType(old), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 0));
  SetPixel(dc, 2, 1, RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 3, 1), CLR_INVALID);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

TEST(SelectObjectTest, ABitmapGoesIntoOneMemoryDcOnlyAndNeverIntoAWindowDc) {
  HDC screen = GetDC(nullptr);
  HDC first = CreateCompatibleDC(screen);
  HDC second = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 2, 2);
  HGDIOBJ old = SelectObject(first, bitmap);
  EXPECT_EQ(SelectObject(second, bitmap), nullptr);
  EXPECT_EQ(SelectObject(screen, bitmap), nullptr);
  SelectObject(first, old);
  EXPECT_NE(SelectObject(second, bitmap), nullptr);
  SelectObject(second, old);
  DeleteObject(bitmap);
  DeleteDC(first);
  DeleteDC(second);
  ReleaseDC(nullptr, screen);
}

TEST(DeleteObjectTest, StockObjectsStayAndSayYes) {
  for (int index : {WHITE_BRUSH, BLACK_BRUSH, GRAY_BRUSH, NULL_BRUSH, BLACK_PEN, WHITE_PEN, NULL_PEN, SYSTEM_FONT}) {
    HGDIOBJ stock = GetStockObject(index);
    ASSERT_NE(stock, nullptr) << index;
    EXPECT_TRUE(DeleteObject(stock)) << index;
    EXPECT_EQ(GetStockObject(index), stock);
    EXPECT_NE(GetObjectType(stock), 0u) << "still alive: " << index;
  }
  Canvas canvas(3, 3, RGB(255, 0, 0));
  DeleteObject(GetStockObject(WHITE_BRUSH));
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  Rectangle(canvas.dc(), 0, 0, 3, 3);
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), RGB(255, 255, 255));
}

TEST(DeleteObjectTest, ObjectsInUseAreRefusedUntilDeselected) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HGDIOBJ old = SelectObject(dc, brush);
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  SelectObject(dc, old);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(GetObjectType(brush), 0u);
  EXPECT_FALSE(DeleteObject(brush)) << "already gone";
  EXPECT_EQ(SelectObject(dc, brush), nullptr);
  DeleteDC(dc);
}

TEST(DeleteObjectTest, DeletingTheDcReleasesWhatItHeld) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  SelectObject(dc, pen);
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteDC(dc));
}

TEST(DeviceContextTest, WindowDcsAreReleasedNotDeleted) {
  HDC screen = GetDC(nullptr);
  EXPECT_FALSE(DeleteDC(screen));
  EXPECT_EQ(GetObjectType(screen), static_cast<DWORD>(OBJ_DC));
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 0);
}

TEST(DeviceContextTest, CreatePenRefusesUnknownStyles) {
  EXPECT_EQ(CreatePen(42, 1, 0), nullptr);
  HPEN none = CreatePen(PS_NULL, 1, 0);
  EXPECT_NE(none, nullptr);
  DeleteObject(none);
}

}  // namespace
