// Building blocks for the expected call sequences of the shape library:
// every shape is one frame (push the polygon attributes, set the mode, the
// blocks, pop) around glBegin/glEnd blocks of vertices.
#ifndef VORTALINE_TESTS_SHAPE_CALLS_H
#define VORTALINE_TESTS_SHAPE_CALLS_H

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "recording_gl/recording_gl.h"

namespace shape_calls {

using recording_gl::Call;
using Calls = std::vector<Call>;

inline Call vertex(float x, float y, float z) { return Call("glVertex3f", {x, y, z}); }

inline Call color(const float* triple) {
  return Call("glColor3fv", {triple[0], triple[1], triple[2]});
}

// The diffuse material a coloured member sets: the triple with alpha 1.
inline Call diffuse(const float* triple) {
  return Call("glMaterialfv", {GL_FRONT, GL_DIFFUSE, triple[0], triple[1], triple[2], 1.0f});
}

inline Calls block(GLenum primitive, const Calls& body) {
  Calls out{Call("glBegin", {static_cast<double>(primitive)})};
  out.insert(out.end(), body.begin(), body.end());
  out.push_back(Call("glEnd"));
  return out;
}

inline Calls frame(GLenum polygonMode, const std::vector<Calls>& blocks) {
  Calls out{Call("glPushAttrib", {GL_POLYGON_BIT}),
            Call("glPolygonMode", {GL_FRONT_AND_BACK, static_cast<double>(polygonMode)})};
  for (const Calls& b : blocks) out.insert(out.end(), b.begin(), b.end());
  out.push_back(Call("glPopAttrib"));
  return out;
}

// One row of a member table: what to call and the calls it must make.
struct ShapeCase {
  std::string name;
  std::function<void()> draw;
  Calls expected;
};

inline void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

inline std::string caseName(const ShapeCase& c) { return c.name; }

}  // namespace shape_calls

#endif
