// The square-based pyramid: a fan of the four side faces around the apex,
// closed by repeating the first base corner, then the base as one quad.
#include "saver/shape_frame.h"

namespace {

void pyramid(GLenum polygonMode, float w, float h, const VertexColors& colors) {
  // Apex, then the base corners B1..B4; point k takes colour triple k.
  const GLfloat points[5][3] = {
      {0.0f, h, 0.0f}, {-w, -h, -w}, {-w, -h, w}, {w, -h, w}, {w, -h, -w},
  };
  auto vertex = [&](int k) {
    colors.before(k);
    glVertex3f(points[k][0], points[k][1], points[k][2]);
  };
  constexpr int kFan[] = {0, 1, 2, 3, 4, 1};
  constexpr int kBase[] = {1, 2, 3, 4};
  ShapeFrame frame(polygonMode);
  glBegin(GL_TRIANGLE_FAN);
  for (int k : kFan) vertex(k);
  glEnd();
  glBegin(GL_QUADS);
  for (int k : kBase) vertex(k);
  glEnd();
}

}  // namespace

void drawWirePyramid(float w, float h) { pyramid(GL_LINE, w, h, VertexColors::none()); }
void drawSolidPyramid(float w, float h) { pyramid(GL_FILL, w, h, VertexColors::none()); }
void drawSolidColoredPyramid(float w, float h, const float* colors) {
  pyramid(GL_FILL, w, h, VertexColors::asColor(colors));
}
