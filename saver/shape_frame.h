// What every shape of the library shares: the polygon-mode frame around its
// blocks, and the colour call a coloured member puts before each vertex.
#ifndef VORTALINE_SAVER_SHAPE_FRAME_H
#define VORTALINE_SAVER_SHAPE_FRAME_H

#include <windows.h>  // Windows' GL header needs it first

#include <GL/gl.h>

#include "saver/shapes.h"

// Sets the member's polygon mode for both faces and gives the caller's
// polygon attributes back when the shape is done.
class ShapeFrame {
 public:
  explicit ShapeFrame(GLenum polygonMode) {
    glPushAttrib(GL_POLYGON_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, polygonMode);
  }
  ~ShapeFrame() { glPopAttrib(); }
  ShapeFrame(const ShapeFrame&) = delete;
  ShapeFrame& operator=(const ShapeFrame&) = delete;
};

// The colour call before vertex k: none for a plain member, the triple as
// the current colour, or as the front diffuse material.
class VertexColors {
 public:
  enum class Use { None, CurrentColor, FrontDiffuse };

  static VertexColors none() { return VertexColors(nullptr, Use::None); }
  static VertexColors asColor(const float* colors) {
    return VertexColors(colors, Use::CurrentColor);
  }
  // The flag is read here, once, so every vertex of a call takes one path.
  static VertexColors byFlag(const float* colors, std::int16_t useMaterial) {
    return VertexColors(colors, useMaterial != 0 ? Use::FrontDiffuse : Use::CurrentColor);
  }

  void before(int k) const {
    if (use_ == Use::CurrentColor) {
      glColor3fv(colors_ + 3 * k);
    } else if (use_ == Use::FrontDiffuse) {
      const float* triple = colors_ + 3 * k;
      const GLfloat diffuse[4] = {triple[0], triple[1], triple[2], kColoredMaterialAlpha};
      glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    }
  }

 private:
  VertexColors(const float* colors, Use use) : colors_(colors), use_(use) {}
  const float* colors_;
  Use use_;
};

#endif
