#include <GL/freeglut.h>
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <kit.h>
#include <temp_dir.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "kit_display.h"

namespace {

using bmp_file::Rgb;

const std::vector<Rgb> kPalette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

// Every pixel tells where it is: the colour of (x, y) is known to the test.
Rgb eightBitColour(int x, int y) { return kPalette[static_cast<size_t>((x + 2 * y) % 5)]; }
Rgb trueColour(int x, int y) { return Rgb{static_cast<uint8_t>(8 * x), static_cast<uint8_t>(16 * y), 99}; }

const Pixel kGrey = {128, 128, 128};

class Drawing : public KitDisplay {
 protected:
  LoadedBitmap* load(const std::string& name, const std::string& bytes) {
    dir.write(name, bytes);
    LoadedBitmap* b = readBitmapFile(dir.file(name).c_str(), 1);
    EXPECT_NE(b, nullptr) << describeResult(takeResultCode());
    return b;
  }
  TempDir dir;
};

struct Picture {
  const char* what;
  int bits;
  int x, y;  // the top-left corner
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.what; }

class PictureAtCorner : public Drawing, public testing::WithParamInterface<Picture> {};

TEST_P(PictureAtCorner, LandsPixelForPixelAndClipsAtTheEdges) {
  const Picture& p = GetParam();
  const int w = 21, h = 9;
  auto colour = p.bits == 8 ? eightBitColour : trueColour;
  std::string bytes = p.bits == 8 ? bmp_file::indexed8(w, h, kPalette,
                                                       [](int x, int y) { return static_cast<uint8_t>((x + 2 * y) % 5); })
                                  : bmp_file::truecolor24(w, h, trueColour);
  LoadedBitmap* picture = load("pic.bmp", bytes);
  ASSERT_NE(picture, nullptr);
  clearFrame(0.5f, 0.5f, 0.5f);
  drawBitmap(context->drawContext, p.x, p.y, picture, kWriteReplace);
  EXPECT_EQ(takeResultCode(), kResultOk);
  for (int y = p.y - 1; y <= p.y + h; ++y) {
    for (int x = p.x - 1; x <= p.x + w; ++x) {
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      bool inside = x >= p.x && x < p.x + w && y >= p.y && y < p.y + h;
      Rgb c = inside ? colour(x - p.x, y - p.y) : Rgb{128, 128, 128};
      ASSERT_EQ(backPixel(x, y), (Pixel{c.r, c.g, c.b})) << "at " << x << ", " << y;
    }
  }
  freeBitmap(picture);
}

INSTANTIATE_TEST_SUITE_P(Kit, PictureAtCorner,
                         testing::Values(Picture{"8-bit at (228, 222)", 8, 228, 222},
                                         Picture{"24-bit at (215, 264)", 24, 215, 264},
                                         Picture{"8-bit over the top-left corner", 8, -3, -2},
                                         Picture{"24-bit over the bottom-right corner", 24, 1275, 1020}));

struct Ellipse {
  int rx, ry;
  std::vector<int> rowWidths;  // from the top row down
};

void PrintTo(const Ellipse& e, std::ostream* os) { *os << "radii " << e.rx << " and " << e.ry; }

class FilledEllipse : public Drawing, public testing::WithParamInterface<Ellipse> {};

TEST_P(FilledEllipse, FillsTheRowsAroundItsCentreInTheDrawColour) {
  const Ellipse& e = GetParam();
  const int cx = 236, cy = 241;
  clearFrame(1, 1, 1);
  setDrawColor(0, 0, 0);
  drawFilledEllipse(cx, cy, e.rx, e.ry);
  std::vector<int> widths;
  for (int y = cy - e.ry - 1; y <= cy + e.ry + 1; ++y) {
    int count = 0;
    for (int x = cx - e.rx - 2; x <= cx + e.rx + 2; ++x) {
      bool dark = backPixel(x, y) == (Pixel{0, 0, 0});
      count += dark;
      if (dark) {
        EXPECT_LE(std::abs(x - cx), e.rx) << "row " << y;
      }
    }
    if (count > 0) widths.push_back(count);
    if (y < cy - e.ry || y > cy + e.ry) {
      EXPECT_EQ(count, 0) << "row " << y;
    }
  }
  EXPECT_EQ(widths, e.rowWidths);
}

INSTANTIATE_TEST_SUITE_P(Kit, FilledEllipse,
                         testing::Values(Ellipse{0, 0, {1}}, Ellipse{1, 1, {3, 3, 3}},
                                         Ellipse{2, 2, {3, 5, 5, 5, 3}}, Ellipse{4, 1, {7, 9, 7}}));

TEST_F(Drawing, NegativeRadiiDrawNothing) {
  clearFrame(1, 1, 1);
  setDrawColor(0, 0, 0);
  drawFilledEllipse(50, 50, -1, 3);
  EXPECT_EQ(backPixel(50, 50), (Pixel{255, 255, 255}));
}

TEST_F(Drawing, TheDrawColourIsClampedToBytes) {
  clearFrame(0, 0, 0);
  setDrawColor(300, -5, 128);
  drawFilledEllipse(10, 10, 0, 0);
  EXPECT_EQ(backPixel(10, 10), (Pixel{255, 0, 128}));
}

// What a scene leaves set before the prompt draws over it.
void setSceneState() {
  glViewport(10, 20, 300, 200);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -1, 1, 1, 40);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(1, 2, -5);
  glColor4f(0.25f, 0.5f, 0.75f, 0.5f);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
}

struct GLSnapshot {
  GLint viewport[4];
  GLboolean depth, lighting, blend, texture;
  GLfloat projection[16], modelview[16], colour[4];
  GLint matrixMode, unpackAlignment;
  bool operator==(const GLSnapshot& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

GLSnapshot snapshot() {
  GLSnapshot s;
  std::memset(&s, 0, sizeof s);
  glGetIntegerv(GL_VIEWPORT, s.viewport);
  s.depth = glIsEnabled(GL_DEPTH_TEST);
  s.lighting = glIsEnabled(GL_LIGHTING);
  s.blend = glIsEnabled(GL_BLEND);
  s.texture = glIsEnabled(GL_TEXTURE_2D);
  glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
  glGetFloatv(GL_CURRENT_COLOR, s.colour);
  glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &s.unpackAlignment);
  return s;
}

TEST_F(Drawing, LeavesEveryStateTheSceneSetAsItWas) {
  LoadedBitmap* picture = load("p.bmp", bmp_file::truecolor24(4, 4, trueColour));
  ASSERT_NE(picture, nullptr);
  setSceneState();
  GLSnapshot before = snapshot();
  drawBitmap(context->drawContext, 5, 5, picture, kWriteReplace);
  setDrawColor(0, 0, 0);
  drawFilledEllipse(50, 50, 2, 2);
  EXPECT_TRUE(before == snapshot());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  freeBitmap(picture);
}

TEST_F(Drawing, DrawsOverTheWholeFrameWhateverViewportTheSceneSet) {
  setSceneState();
  clearFrame(0, 0, 0);
  setDrawColor(255, 255, 255);
  drawFilledEllipse(width - 3, height - 3, 1, 1);
  EXPECT_EQ(backPixel(width - 2, height - 2), (Pixel{255, 255, 255}));
}

TEST_F(Drawing, APresentedFrameReachesTheScreen) {
  clearFrame(0, 1, 0);
  presentFrame(1);
  EXPECT_EQ(screenPixel(width / 2, height / 2), (Pixel{0, 255, 0}));
  EXPECT_EQ(takeResultCode(), kResultOk);
}

TEST_F(Drawing, GlutShapesDrawIntoTheKitsContext) {
  clearFrame(0, 0, 0);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor3f(1, 1, 1);
  glutSolidSphere(0.5, 16, 16);
  EXPECT_EQ(backPixel(width / 2, height / 2), (Pixel{255, 255, 255}));
  EXPECT_EQ(backPixel(2, 2), (Pixel{0, 0, 0}));
}

}  // namespace
