// One frame as the saver shows its password prompt: a lit scene, the prompt
// picture in the middle, a row of dots and a few glyphs (gltt), saved as a PNG under
// build/screenshots/ for people to look at, and checked where it matters.
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <gltt.h>
#include <kit.h>
#include <temp_dir.h>

#include <string>

#include "bmp_file.h"
#include "kit_display.h"
#include "png_writer.h"
#include "screenshots.h"

namespace {

using bmp_file::Rgb;

// A prompt-sized picture of the large size: a pale panel, a dark frame and a
// white field where the dots go.
std::string promptPicture() {
  const std::vector<Rgb> palette = {{40, 40, 60}, {200, 200, 210}, {255, 255, 255}, {90, 90, 160}};
  return bmp_file::indexed8(370, 72, palette, [](int x, int y) -> uint8_t {
    if (x < 3 || y < 3 || x >= 367 || y >= 69) return 0;
    if (y < 18) return 3;
    if (x >= 8 && x < 362 && y >= 30 && y < 46) return 2;
    return 1;
  });
}

void drawScene(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.02f, 0.02f, 0.12f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat light[4] = {4, 5, 5, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, light);
  glEnable(GL_COLOR_MATERIAL);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -1, 1, 1, 40);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 0, 4, 0, 0, 0, 0, 1, 0);
  glPushMatrix();
  glTranslatef(-1.6f, 1.2f, 0);
  glColor3f(0.9f, 0.3f, 0.2f);
  glutSolidSphere(0.6, 24, 24);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(1.6f, -1.2f, 0);
  glRotatef(40, 1, 1, 0);
  glColor3f(0.2f, 0.7f, 0.9f);
  glutSolidTorus(0.15, 0.5, 16, 24);
  glPopMatrix();
}

constexpr const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// A few labels as the scene shows them, at the label font's 20 points, in
// pixels with the origin bottom left.
void drawGlyphs(GLTTFont& font, int width, int height) {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, width, 0, height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glColor3f(1.0f, 0.85f, 0.2f);
  glTranslatef(40, 60, 0);
  font.output("Vortaline 1.1");
  glTranslatef(0, 40, 0);
  glScalef(3, 3, 1);
  glColor3f(0.4f, 0.9f, 0.4f);
  font.output("A 7 Zz");
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

TEST_F(KitDisplay, APromptFrameIsSavedAsAPicture) {
  TempDir dir;
  dir.write("pass2x.pag", promptPicture());
  LoadedBitmap* picture = readBitmapFile(dir.file("pass2x.pag").c_str(), 1);
  ASSERT_NE(picture, nullptr) << describeResult(takeResultCode());

  FTFace face;
  ASSERT_EQ(face.open(kSans), 1);
  GLTTFont font(&face);
  ASSERT_EQ(font.create(20), 1);

  drawScene(width, height);
  drawGlyphs(font, width, height);
  const int left = width / 2 - 185, top = height / 2 - 36, s = 2;
  drawBitmap(context->drawContext, left, top, picture, kWriteReplace);
  setDrawColor(0, 0, 0);
  const int dots = 12;
  for (int k = 0; k < dots; ++k) drawFilledEllipse(left + 8 * s + 4 * s * k, height / 2 + s, s, s);

  std::vector<uint8_t> frame = backFrame(width, height);
  const std::string folder = screenshotsDir();
  EXPECT_TRUE(savePng(folder + "/kit_prompt_frame.png", width, height, frame)) << folder;

  // The picture's frame, a dot's centre and the field beside the last dot.
  EXPECT_EQ(backPixel(left, top), (Pixel{40, 40, 60}));
  EXPECT_EQ(backPixel(left + 8 * s, height / 2 + s), (Pixel{0, 0, 0}));
  EXPECT_EQ(backPixel(left + 8 * s + 4 * s * dots, height / 2 + s), (Pixel{255, 255, 255}));
  int glyphPixels = 0;
  for (int y = height - 130; y < height - 50; ++y)
    for (int x = 40; x < 400; ++x) {
      const uint8_t* p = &frame[(static_cast<size_t>(y) * width + x) * 3];
      glyphPixels += p[0] > 150 && p[1] > 150 && p[2] < 120;
    }
  EXPECT_GT(glyphPixels, 200) << "the yellow label is missing";
  presentFrame(1);
  freeBitmap(picture);
}

}  // namespace
