// The shapes drawn by a real GL: what they fill or outline, and the
// polygon mode and attribute stack they leave behind.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <array>
#include <functional>
#include <ostream>

#include "saver/shapes.h"

namespace {

constexpr int kSize = 64;

// One GLUT window for the whole program, looking down -z at -2..2 in x
// and y, so that one unit is 16 pixels.
class GlWindow : public testing::Environment {
 public:
  void SetUp() override {
    int argc = 1;
    char name[] = "scene_shapes_gl_test";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(kSize, kSize);
    glutCreateWindow("shapes");
  }
};

const auto* const kWindow = testing::AddGlobalTestEnvironment(new GlWindow);

void startFrame() {
  glViewport(0, 0, kSize, kSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-2, 2, -2, 2, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3f(1, 0, 0);
}

// The red of the pixel at model point (x, y) of the frame above.
int redAt(float x, float y) {
  glFinish();
  std::array<unsigned char, 4> pixel{};
  const int px = static_cast<int>((x + 2) * kSize / 4);
  const int py = static_cast<int>((y + 2) * kSize / 4);
  glReadBuffer(GL_BACK);
  glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  return pixel[0];
}

struct PixelCase {
  const char* name;
  std::function<void()> draw;
  GLenum mode;
  float insideX, insideY;  // a point well inside a face
};

void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }

const PixelCase kCases[] = {
    {"solid_triangle", [] { drawSolidTriangle(1.5f, 1.5f); }, GL_FILL, 0.0f, -0.5f},
    {"wire_triangle", [] { drawWireTriangle(1.5f, 1.5f); }, GL_LINE, 0.0f, -0.5f},
    {"solid_square", [] { drawSolidSquare(1.5f, 1.0f); }, GL_FILL, 0.5f, 0.5f},
    {"wire_square", [] { drawWireSquare(1.5f, 1.0f); }, GL_LINE, 0.5f, 0.5f},
    {"solid_x", [] { drawSolidX(); }, GL_FILL, 0.0f, 0.0f},
    {"wire_x", [] { drawWireX(); }, GL_LINE, 0.7f, 0.8f},
    {"solid_extruded_x", [] { drawSolidExtrudedX(0.3f); }, GL_FILL, 0.0f, 0.0f},
};

class ShapePixels : public testing::TestWithParam<PixelCase> {};

// A solid member fills even under the caller's GL_LINE, a wire member only
// outlines under GL_FILL, and the caller's mode holds afterwards.
TEST_P(ShapePixels, FillsOrOutlinesInItsOwnModeAndRestoresTheCallers) {
  const PixelCase& c = GetParam();
  const GLenum callers = c.mode == GL_FILL ? GL_LINE : GL_FILL;
  startFrame();
  glPolygonMode(GL_FRONT_AND_BACK, callers);
  GLint depthBefore = -1;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depthBefore);
  c.draw();
  GLint modes[2] = {0, 0};
  glGetIntegerv(GL_POLYGON_MODE, modes);
  GLint depthAfter = -1;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depthAfter);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  EXPECT_EQ(static_cast<GLint>(callers), modes[0]);
  EXPECT_EQ(static_cast<GLint>(callers), modes[1]);
  EXPECT_EQ(depthBefore, depthAfter);
  EXPECT_EQ(c.mode == GL_FILL ? 255 : 0, redAt(c.insideX, c.insideY));
  EXPECT_EQ(GL_NO_ERROR, glGetError());
}

INSTANTIATE_TEST_SUITE_P(Members, ShapePixels, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The triangle's apex is at the top middle and its base spans the width.
TEST(ShapeOutline, SolidTriangleCoversItsBaseCornersAndApexOnly) {
  startFrame();
  drawSolidTriangle(1.5f, 1.5f);
  EXPECT_EQ(255, redAt(-1.3f, -1.4f));
  EXPECT_EQ(255, redAt(1.3f, -1.4f));
  EXPECT_EQ(255, redAt(0.0f, 1.3f));
  EXPECT_EQ(0, redAt(-1.0f, 1.0f));
  EXPECT_EQ(0, redAt(1.0f, 1.0f));
}

}  // namespace
