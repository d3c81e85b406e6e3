// The prompt pictures as the build stages them: real Windows BMP files the
// kit reads, of the sizes the prompt centres, with every one of the 43 dots
// the saver can draw inside the white field, the field's sunken edge around
// it and the caption above.
#include <gtest/gtest.h>
#include <kit.h>
#include <temp_dir.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "bmp_writer.h"
#include "prompt_art.h"
#include "tiny_font.h"

namespace {

using prompt_pictures::PromptLayout;

struct Pixel {
  int red, green, blue;
  bool light() const { return red >= 200 && green >= 200 && blue >= 200; }
  bool dark() const { return red <= 128 && green <= 128 && blue <= 128; }
};

// The picture as the kit hands it to OpenGL: RGBA, bottom row first.
Pixel pixelAt(const LoadedBitmap& b, int x, int y) {
  const std::uint8_t* p = b.drawPixels + ((b.height - 1 - y) * b.width + x) * 4;
  return {p[0], p[1], p[2]};
}

struct PictureCase {
  const char* file;
  int scale;
  int width;
  int height;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.file; }

class StagedPicture : public testing::TestWithParam<PictureCase> {
 protected:
  void SetUp() override {
    const char* build = std::getenv("VORTALINE_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    path_ = std::string(build) + "/windows/Keldsavers/" + GetParam().file;
    picture_ = readBitmapFile(path_.c_str(), 1);
    ASSERT_NE(picture_, nullptr) << path_ << ": " << describeResult(takeResultCode());
  }
  void TearDown() override { freeBitmap(picture_); }

  std::string path_;
  LoadedBitmap* picture_ = nullptr;
};

TEST_P(StagedPicture, IsABmpOfThePromptsSizeWithItsPalette) {
  EXPECT_EQ(checkBitmapFile(path_.c_str()), 1);
  EXPECT_EQ(picture_->width, GetParam().width);
  EXPECT_EQ(picture_->height, GetParam().height);
  EXPECT_EQ(picture_->bitsPerPixel, 8);
  EXPECT_NE(picture_->palette, nullptr);
}

// The saver's dots: centres s below the middle line, from 8·s to 176·s right
// of the left edge, 4·s apart, each filled to its radius s widened by half a
// pixel. Each must sit on white with a pixel of white all round.
TEST_P(StagedPicture, AllFortyThreeDotsFallInsideTheLightField) {
  const int s = GetParam().scale;
  const int centreY = picture_->height / 2 + s;
  for (int k = 0; k < 43; ++k) {
    const int centreX = 8 * s + 4 * s * k;
    for (int dy = -s - 1; dy <= s + 1; ++dy) {
      for (int dx = -s - 1; dx <= s + 1; ++dx) {
        ASSERT_TRUE(pixelAt(*picture_, centreX + dx, centreY + dy).light())
            << "dot " << k + 1 << " at " << centreX + dx << ", " << centreY + dy;
      }
    }
  }
}

TEST_P(StagedPicture, TheFieldHasASunkenEdgeAndACaptionAbove) {
  const PromptLayout field = prompt_pictures::promptLayout(GetParam().scale);
  const int s = GetParam().scale;
  // Dark just outside the field's top and left, light outside its bottom and right.
  for (int x = field.fieldLeft; x <= field.fieldRight; ++x) {
    EXPECT_TRUE(pixelAt(*picture_, x, field.fieldTop - 1).dark()) << x;
    EXPECT_TRUE(pixelAt(*picture_, x, field.fieldBottom + 1).light()) << x;
  }
  for (int y = field.fieldTop; y <= field.fieldBottom; ++y) {
    EXPECT_TRUE(pixelAt(*picture_, field.fieldLeft - 1, y).dark()) << y;
    EXPECT_TRUE(pixelAt(*picture_, field.fieldRight + 1, y).light()) << y;
  }
  // The caption bar above it: blue, with white letters.
  int white = 0, blue = 0;
  for (int y = s; y < 10 * s; ++y) {
    for (int x = s; x < picture_->width - s; ++x) {
      const Pixel p = pixelAt(*picture_, x, y);
      white += p.light();
      blue += p.blue >= 128 && p.red < 64;
    }
  }
  EXPECT_GT(white, 40 * s * s);
  EXPECT_GT(blue, (picture_->width - 2 * s) * 9 * s / 2);
}

INSTANTIATE_TEST_SUITE_P(SaverProgram, StagedPicture,
                         testing::Values(PictureCase{"pass.pag", 1, 184, 36}, PictureCase{"pass2x.pag", 2, 370, 72}));

TEST(PromptCaption, TheFontHasEverySignOfTheCaption) {
  for (char c : std::string("Password")) EXPECT_TRUE(prompt_pictures::hasGlyph(c)) << c;
}

// Rows are written bottom-up and padded to four bytes, as Windows reads them.
TEST(PromptBmpWriter, WritesPaddedRowsBottomUpThatTheKitReadsBack) {
  prompt_pictures::IndexedPicture p(5, 2, {{0, 0, 0}, {250, 10, 20}, {1, 2, 3}});
  p.set(0, 0, 1);
  p.set(4, 1, 2);
  const std::vector<unsigned char> bytes = prompt_pictures::encodeBmp(p);
  const std::size_t pixels = 14 + 40 + 3 * 4;
  ASSERT_EQ(bytes.size(), pixels + 2 * 8);
  EXPECT_EQ(bytes[pixels + 4], 2);      // the bottom row first: its last pixel
  EXPECT_EQ(bytes[pixels + 8 + 0], 1);  // then the top row
  EXPECT_EQ(bytes[pixels + 8 + 5], 0);  // padding

  TempDir dir;
  dir.write("p.bmp", std::string(bytes.begin(), bytes.end()));
  LoadedBitmap* b = readBitmapFile(dir.file("p.bmp").c_str(), 1);
  ASSERT_NE(b, nullptr);
  const Pixel topLeft = pixelAt(*b, 0, 0);
  EXPECT_EQ(topLeft.red, 250);
  EXPECT_EQ(topLeft.green, 10);
  EXPECT_EQ(topLeft.blue, 20);
  EXPECT_EQ(pixelAt(*b, 4, 1).blue, 3);
  freeBitmap(b);
}

}  // namespace
