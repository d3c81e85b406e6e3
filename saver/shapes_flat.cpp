// Triangle and square, plain and coloured: one block in the plane z = 0,
// counter-clockwise seen from +z.
#include "saver/shape_frame.h"

namespace {

void triangle(GLenum polygonMode, float w, float h, const VertexColors& colors) {
  ShapeFrame frame(polygonMode);
  glBegin(GL_TRIANGLES);
  colors.before(0);
  glVertex3f(0.0f, h, 0.0f);
  colors.before(1);
  glVertex3f(-w, -h, 0.0f);
  colors.before(2);
  glVertex3f(w, -h, 0.0f);
  glEnd();
}

// From the top-left corner down the left edge first.
void square(GLenum polygonMode, float w, float h, const VertexColors& colors) {
  ShapeFrame frame(polygonMode);
  glBegin(GL_QUADS);
  colors.before(0);
  glVertex3f(-w, h, 0.0f);
  colors.before(1);
  glVertex3f(-w, -h, 0.0f);
  colors.before(2);
  glVertex3f(w, -h, 0.0f);
  colors.before(3);
  glVertex3f(w, h, 0.0f);
  glEnd();
}

}  // namespace

void drawWireTriangle(float w, float h) { triangle(GL_LINE, w, h, VertexColors::none()); }
void drawSolidTriangle(float w, float h) { triangle(GL_FILL, w, h, VertexColors::none()); }
void drawWireSquare(float w, float h) { square(GL_LINE, w, h, VertexColors::none()); }
void drawSolidSquare(float w, float h) { square(GL_FILL, w, h, VertexColors::none()); }

void drawWireColoredTriangle(float w, float h, const float* colors, std::int16_t useMaterial) {
  triangle(GL_LINE, w, h, VertexColors::byFlag(colors, useMaterial));
}
void drawSolidColoredTriangle(float w, float h, const float* colors, std::int16_t useMaterial) {
  triangle(GL_FILL, w, h, VertexColors::byFlag(colors, useMaterial));
}
void drawWireColoredSquare(float w, float h, const float* colors, std::int16_t useMaterial) {
  square(GL_LINE, w, h, VertexColors::byFlag(colors, useMaterial));
}
void drawSolidColoredSquare(float w, float h, const float* colors, std::int16_t useMaterial) {
  square(GL_FILL, w, h, VertexColors::byFlag(colors, useMaterial));
}
