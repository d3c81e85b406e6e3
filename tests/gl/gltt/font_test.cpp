// Creating fonts, their display lists, and what output leaves behind.
#include <gtest/gtest.h>

#include <gltt.h>

#include <array>

#include "font_impl.h"
#include "gl_canvas.h"

namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

TEST(FontCreate, NeedsAnOpenFace) {
  FTFace face;
  GLTTFont before(&face);
  EXPECT_EQ(before.create(20), 0);
  ASSERT_EQ(face.open(kSans), 1);
  GLTTFont after(&face);
  EXPECT_EQ(after.create(20), 1);
  face.close();
  GLTTFont closed(&face);
  EXPECT_EQ(closed.create(20), 0);
}

TEST(FontCreate, RefusesNullFaceAndSizesBelowOne) {
  GLTTFont noFace(nullptr);
  EXPECT_EQ(noFace.create(20), 0);
  FTFace face;
  ASSERT_EQ(face.open(kSans), 1);
  GLTTFont font(&face);
  EXPECT_EQ(font.create(0), 0);
  EXPECT_EQ(font.create(-20), 0);
}

TEST(FontCreate, ReservesTwoHundredFiftySixLists) {
  FTFace face;
  ASSERT_EQ(face.open(kSans), 1);
  GLuint base = 0;
  {
    GLTTFont font(&face);
    ASSERT_EQ(font.create(20), 1);
    base = font.impl()->listBase;
    ASSERT_NE(base, 0u);
    for (GLuint i = 0; i < 256; ++i) EXPECT_TRUE(glIsList(base + i)) << i;
  }
  EXPECT_FALSE(glIsList(base));  // given back with the font
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

class FontOutput : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(face.open(kSans), 1);
    ASSERT_EQ(font.create(48), 1);
    GlCanvas::clear();
    glTranslatef(40, 80, 0);
  }
  FTFace face;
  GLTTFont font{&face};
};

TEST_F(FontOutput, NullAndEmptyStringsDrawNothing) {
  font.output(nullptr);
  font.output("");
  EXPECT_EQ(GlCanvas::read().litCount(), 0);
  EXPECT_FALSE(font.impl()->built[0]);
}

TEST_F(FontOutput, DrawsInTheCurrentColour) {
  glColor3f(1, 0, 0);
  font.output("W");
  const GlCanvas canvas = GlCanvas::read();
  const PixelBox box = canvas.litBox();
  ASSERT_FALSE(box.empty());
  for (int y = box.bottom; y <= box.top; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (!canvas.lit(x, y)) continue;
      EXPECT_EQ(canvas.red(x, y), 255);
      EXPECT_EQ(canvas.green(x, y), 0);
      EXPECT_EQ(canvas.blue(x, y), 0);
    }
  }
}

TEST_F(FontOutput, LeavesMatrixModeMatrixAndErrorsAsFound) {
  std::array<GLfloat, 16> before{}, after{};
  glGetFloatv(GL_MODELVIEW_MATRIX, before.data());
  font.output("Hello, gl");
  font.output("Hello, gl");  // once built, once from the lists
  glGetFloatv(GL_MODELVIEW_MATRIX, after.data());
  EXPECT_EQ(before, after);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A character's list is built once: with the face closed, nothing new can
// be built, yet a character output before still draws exactly as it did.
TEST_F(FontOutput, SecondOutputReusesTheCharactersList) {
  font.output("A");
  const GlCanvas first = GlCanvas::read();
  ASSERT_GT(first.litCount(), 0);
  ASSERT_TRUE(font.impl()->built['A']);
  EXPECT_TRUE(glIsList(font.impl()->listBase + 'A'));

  face.close();
  GlCanvas::clear();
  glTranslatef(40, 80, 0);
  font.output("A");
  const GlCanvas again = GlCanvas::read();
  EXPECT_EQ(again.litCount(), first.litCount());
  const PixelBox a = first.litBox(), b = again.litBox();
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
  EXPECT_EQ(a.top, b.top);

  GlCanvas::clear();
  font.output("B");
  EXPECT_EQ(GlCanvas::read().litCount(), 0);
  EXPECT_FALSE(font.impl()->built['B']);
}

TEST_F(FontOutput, RecreatingStartsFromFreshLists) {
  font.output("A");
  ASSERT_TRUE(font.impl()->built['A']);
  ASSERT_EQ(font.create(20), 1);
  EXPECT_FALSE(font.impl()->built['A']);
  GlCanvas::clear();
  glTranslatef(40, 80, 0);
  font.output("A");
  const PixelBox box = GlCanvas::read().litBox();
  EXPECT_LT(box.top - 80, 20);  // drawn at the new, smaller size
}

}  // namespace
