#include <gtest/gtest.h>
#include <kit.h>
#include <temp_dir.h>

#include <ostream>
#include <string>

#include "bmp_file.h"

namespace {

using bmp_file::Rgb;

const std::vector<Rgb> kPalette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

// 5 x 3: the columns cycle through the four colours, row 0 shifted by one.
std::string eightBitPicture() {
  return bmp_file::indexed8(5, 3, kPalette, [](int x, int y) { return static_cast<uint8_t>((x + (y == 0)) % 4); });
}

std::string trueColourPicture() {
  return bmp_file::truecolor24(3, 2, [](int x, int y) {
    return Rgb{static_cast<uint8_t>(10 * x), static_cast<uint8_t>(100 + y), 200};
  });
}

class BitmapFiles : public testing::Test {
 protected:
  void SetUp() override { takeResultCode(); }
  TempDir dir;
};

TEST_F(BitmapFiles, AnEightBitPictureKeepsItsIndicesAndPalette) {
  dir.write("pass.pag", eightBitPicture());
  LoadedBitmap* b = readBitmapFile(dir.file("pass.pag").c_str(), 1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->width, 5);
  EXPECT_EQ(b->height, 3);
  EXPECT_EQ(b->bitsPerPixel, 8);
  EXPECT_EQ(b->bytesPerLine, 8);
  ASSERT_NE(b->palette, nullptr);
  EXPECT_EQ(b->palette[1].red, 255);
  EXPECT_EQ(b->palette[3].blue, 255);
  // Top row first: row 0 starts at colour 1.
  EXPECT_EQ(b->surface[0], 1);
  EXPECT_EQ(b->surface[b->bytesPerLine + 0], 0);
  EXPECT_EQ(b->surface[b->bytesPerLine + 3], 3);
  // Drawn bottom row first, as RGBA: the bottom row's first pixel is black,
  // the top row's first is red.
  const uint8_t* bottom = b->drawPixels;
  const uint8_t* top = b->drawPixels + 2 * 5 * 4;
  EXPECT_EQ(bottom[0] | bottom[1] | bottom[2], 0);
  EXPECT_EQ(bottom[3], 255);
  EXPECT_EQ(top[0], 255);
  EXPECT_EQ(top[1], 0);
  freeBitmap(b);
}

TEST_F(BitmapFiles, WithoutThePaletteWantedNoneIsKept) {
  dir.write("p.bmp", eightBitPicture());
  LoadedBitmap* b = readBitmapFile(dir.file("p.bmp").c_str(), 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->palette, nullptr);
  EXPECT_EQ(b->bitsPerPixel, 8);
  freeBitmap(b);
}

TEST_F(BitmapFiles, ATrueColourPictureIsBlueGreenRed) {
  dir.write("t.bmp", trueColourPicture());
  LoadedBitmap* b = readBitmapFile(dir.file("t.bmp").c_str(), 1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->bitsPerPixel, 24);
  EXPECT_EQ(b->palette, nullptr);
  EXPECT_EQ(b->bytesPerLine, 12);
  const uint8_t* second = b->surface + 3;  // x 1 of the top row
  EXPECT_EQ(second[0], 200);
  EXPECT_EQ(second[1], 100);
  EXPECT_EQ(second[2], 10);
  freeBitmap(b);
}

TEST_F(BitmapFiles, NamesFollowTheWindowsPathRules) {
  dir.makeDir("Keldsavers");
  dir.write("Keldsavers/pass.pag", eightBitPicture());
  ScopedCurrentDir here(dir.path());
  EXPECT_EQ(checkBitmapFile("KELDSAVERS\\PASS.PAG"), 1);
  LoadedBitmap* b = readBitmapFile("keldsavers\\pass.pag", 1);
  EXPECT_NE(b, nullptr);
  freeBitmap(b);
}

struct BadFile {
  const char* what;
  std::string bytes;
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.what; }

class MalformedBitmap : public testing::TestWithParam<BadFile> {
 protected:
  TempDir dir;
};

TEST_P(MalformedBitmap, IsRefusedWithAResult) {
  dir.write("bad.bmp", GetParam().bytes);
  takeResultCode();
  EXPECT_EQ(checkBitmapFile(dir.file("bad.bmp").c_str()), 0);
  EXPECT_EQ(takeResultCode(), kResultBadBitmap);
  EXPECT_EQ(readBitmapFile(dir.file("bad.bmp").c_str(), 1), nullptr);
  EXPECT_EQ(takeResultCode(), kResultBadBitmap);
}

INSTANTIATE_TEST_SUITE_P(Kit, MalformedBitmap,
                         testing::Values(BadFile{"an empty file", ""},
                                         BadFile{"text", "this is not a picture at all, only words"},
                                         BadFile{"the header alone", eightBitPicture().substr(0, 54)},
                                         BadFile{"pixels cut short",
                                                 eightBitPicture().substr(0, eightBitPicture().size() - 10)}));

TEST_F(BitmapFiles, MissingFilesAndNoNamesAreRefusedWithTheirOwnResults) {
  EXPECT_EQ(checkBitmapFile(dir.file("none.bmp").c_str()), 0);
  EXPECT_EQ(takeResultCode(), kResultFileNotFound);
  EXPECT_EQ(readBitmapFile(dir.file("none.bmp").c_str(), 1), nullptr);
  EXPECT_EQ(takeResultCode(), kResultFileNotFound);
  EXPECT_EQ(checkBitmapFile(nullptr), 0);
  EXPECT_EQ(takeResultCode(), kResultNullArgument);
  EXPECT_EQ(readBitmapFile("", 1), nullptr);
  EXPECT_EQ(takeResultCode(), kResultEmptyString);
  freeBitmap(nullptr);
}

TEST_F(BitmapFiles, DrawingWithoutOpenGLIsRefused) {
  dir.write("p.bmp", eightBitPicture());
  LoadedBitmap* b = readBitmapFile(dir.file("p.bmp").c_str(), 1);
  DrawContext dc = {640, 480, 16, 2, {0, 0, 0}};
  drawBitmap(&dc, 0, 0, b, kWriteReplace);
  EXPECT_EQ(takeResultCode(), kResultNoGLContext);
  drawBitmap(&dc, 0, 0, b, 3);
  EXPECT_EQ(takeResultCode(), kResultBadWriteMode);
  drawBitmap(&dc, 0, 0, nullptr, kWriteReplace);
  EXPECT_EQ(takeResultCode(), kResultNullArgument);
  drawBitmap(nullptr, 0, 0, b, kWriteReplace);
  EXPECT_EQ(takeResultCode(), kResultNullArgument);
  drawFilledEllipse(10, 10, 2, 2);
  EXPECT_EQ(takeResultCode(), kResultNoGLContext);
  freeBitmap(b);
}

}  // namespace
