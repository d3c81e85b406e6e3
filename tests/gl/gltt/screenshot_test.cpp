// A picture of a few glyphs to look at: build/screenshots/gltt.png.
#include <gtest/gtest.h>

#include <gltt.h>

#include <cstdlib>
#include <string>

#include "gl_canvas.h"
#include "screenshots.h"

namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

TEST(Screenshot, GlyphsAtSeveralSizes) {
  const char* buildDir = std::getenv("VORTALINE_BUILD_DIR");
  ASSERT_NE(buildDir, nullptr);
  const std::string dir = screenshotsDir();
  ASSERT_NE(dir, "");

  FTFace face;
  ASSERT_EQ(face.open(kSans), 1);
  GLTTFont big(&face), label(&face);
  ASSERT_EQ(big.create(48), 1);
  ASSERT_EQ(label.create(20), 1);

  GlCanvas::clear();
  glColor3f(1, 1, 1);
  glTranslatef(12, 170, 0);
  big.output("Vortaline");
  glColor3f(1.0f, 0.8f, 0.2f);
  glTranslatef(0, -70, 0);
  big.output("Ogq 8&@");
  // A label as the scene shows one: 20 points, here magnified.
  glColor3f(0.3f, 0.7f, 1.0f);
  glTranslatef(0, -80, 0);
  glPushMatrix();
  glScalef(2.5f, 2.5f, 1);
  label.output("A 7 Zz");
  glPopMatrix();
  const GlCanvas canvas = GlCanvas::read();
  EXPECT_GT(canvas.litCount(), 0);
  EXPECT_TRUE(canvas.savePng(dir + "/gltt.png"));
}

}  // namespace
