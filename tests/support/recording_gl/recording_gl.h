// A recording stand-in for libGL, libGLU, libglut and the font's output.
// Test programs of the scene link it instead of the real libraries; every
// entry point appends one Call to the record, in order, and keeps the small
// part of GL's state that tests assert is left as found.
#ifndef VORTALINE_RECORDING_GL_H
#define VORTALINE_RECORDING_GL_H

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace recording_gl {

// One call: its name ("glVertex3f", "glutSolidSphere", "GLTTFont::output")
// and its arguments widened to double, so a float argument is kept exactly
// (write expected floats as 0.8f, not 0.8). Enums and integers are their
// numeric values. A pointer to values is recorded as the values it points
// at (glColor3fv: 3, glMaterialfv with GL_DIFFUSE: 4, GL_SHININESS: 1).
// A string argument goes to text.
struct Call {
  Call(std::string callName, std::vector<double> callArgs = {}, std::string callText = {})
      : name(std::move(callName)), args(std::move(callArgs)), text(std::move(callText)) {}

  std::string name;
  std::vector<double> args;
  std::string text;
};

bool operator==(const Call& a, const Call& b);
inline bool operator!=(const Call& a, const Call& b) { return !(a == b); }
// glPolygonMode(GL_FRONT_AND_BACK, GL_FILL), glVertex3f(0.8f, -0.8f, 0): enums
// by name, float values marked f, doubles without.
std::ostream& operator<<(std::ostream& out, const Call& call);
void PrintTo(const Call& call, std::ostream* out);

using Color = std::array<float, 4>;

struct Material {
  Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
  Color diffuse{0.8f, 0.8f, 0.8f, 1.0f};
  Color specular{0.0f, 0.0f, 0.0f, 1.0f};
  Color emission{0.0f, 0.0f, 0.0f, 1.0f};
  float shininess = 0.0f;
  bool operator==(const Material& other) const;
};

// The modelled state, starting from GL's initial values. glPushAttrib and
// glPopAttrib save and restore the groups it covers (current, enable,
// lighting, polygon, line, colour buffer).
struct GlState {
  std::vector<GLenum> enabledCaps;  // sorted; GL_DITHER at first, as in GL
  GLenum matrixMode = GL_MODELVIEW;
  int modelviewDepth = 1;
  int projectionDepth = 1;
  int textureDepth = 1;
  int attribDepth = 0;
  GLenum polygonModeFront = GL_FILL;
  GLenum polygonModeBack = GL_FILL;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  std::array<float, 3> normal{0.0f, 0.0f, 1.0f};
  Material front;
  Material back;
  GLenum blendSrc = GL_ONE;
  GLenum blendDst = GL_ZERO;
  GLenum shadeModel = GL_SMOOTH;
  float lineWidth = 1.0f;
  bool insideBegin = false;

  bool isEnabled(GLenum cap) const;
  bool operator==(const GlState& other) const;
  bool operator!=(const GlState& other) const { return !(*this == other); }
};
void PrintTo(const GlState& state, std::ostream* out);

// Forgets every call and puts the state back to GL's initial values; also
// restores the font's default answers. Call it at the start of each test.
void reset();
// Forgets the calls only, so a test can set state up with GL calls first.
void clearCalls();

const std::vector<Call>& calls();
// The recorded calls whose name is one of names, in order.
std::vector<Call> callsNamed(std::initializer_list<std::string> names);
// The recorded calls whose name is none of names, in order.
std::vector<Call> callsExcept(std::initializer_list<std::string> names);
// How many calls are named name.
int countOf(const std::string& name);

const GlState& state();

// GL errors the model noticed (a pop below the stack's bottom, a call that
// GL forbids between glBegin and glEnd, an unknown query), oldest first.
// The offending call is still recorded.
const std::vector<std::string>& errors();

// Succeeds when actual equals expected call for call; otherwise names the
// first difference and lists both sequences.
testing::AssertionResult sameCalls(const std::vector<Call>& actual,
                                   const std::vector<Call>& expected);

// What FTFace::open and GLTTFont::create answer (1 by default).
void setFaceOpenResult(int result);
void setFontCreateResult(int result);

}  // namespace recording_gl

#endif
