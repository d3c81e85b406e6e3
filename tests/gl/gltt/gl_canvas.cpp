#include "gl_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gl_window.h"
#include "png_writer.h"

namespace {

GlWindow window;

// One window carries the context for the whole program; it is made when the
// tests run, not when they are listed.
class GlContextEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    const std::string error = window.open("gltt", GlCanvas::kWidth, GlCanvas::kHeight);
    ASSERT_EQ(error, "");
  }
  void TearDown() override { window.close(); }
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new GlContextEnvironment);

}  // namespace

void GlCanvas::clear() {
  glViewport(0, 0, kWidth, kHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kWidth, 0, kHeight, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 1, 1);
}

GlCanvas GlCanvas::read() {
  GlCanvas canvas;
  canvas.rgb_ = window.read();
  return canvas;
}

bool GlCanvas::lit(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
  const unsigned char* p = at(x, y);
  return p[0] > 127 || p[1] > 127 || p[2] > 127;
}

PixelBox GlCanvas::litBox() const {
  PixelBox box{kWidth, kHeight, -1, -1};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!lit(x, y)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.bottom = std::min(box.bottom, y);
      box.top = std::max(box.top, y);
    }
  }
  if (box.right < 0) return PixelBox{};
  return box;
}

int GlCanvas::litCount() const {
  int count = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) count += lit(x, y) ? 1 : 0;
  }
  return count;
}

bool GlCanvas::savePng(const std::string& path) const { return ::savePng(path, kWidth, kHeight, rgb_); }
