// What each member leaves behind: the caller's polygon mode and attribute
// stack as found, and nothing else changed but, for a coloured member, the
// last vertex's colour or diffuse material.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

#include "recording_gl/recording_gl.h"
#include "saver/shapes.h"

namespace {

const float kColors[15] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f,
                           0.9f, 1.0f, 0.0f, 0.5f, 0.25f, 0.75f, 0.125f};

enum class Leaves { Nothing, CurrentColor, FrontDiffuse };

struct MemberCase {
  const char* name;
  std::function<void()> draw;
  GLenum mode;
  Leaves leaves;
  int lastTriple;  // the triple a coloured member leaves behind
};

void PrintTo(const MemberCase& c, std::ostream* out) { *out << c.name; }

const MemberCase kMembers[] = {
    {"wire_triangle", [] { drawWireTriangle(1, 1); }, GL_LINE, Leaves::Nothing, 0},
    {"solid_triangle", [] { drawSolidTriangle(1, 1); }, GL_FILL, Leaves::Nothing, 0},
    {"wire_square", [] { drawWireSquare(1, 1); }, GL_LINE, Leaves::Nothing, 0},
    {"solid_square", [] { drawSolidSquare(1, 1); }, GL_FILL, Leaves::Nothing, 0},
    {"wire_pyramid", [] { drawWirePyramid(1, 1); }, GL_LINE, Leaves::Nothing, 0},
    {"solid_pyramid", [] { drawSolidPyramid(1, 1); }, GL_FILL, Leaves::Nothing, 0},
    {"wire_colored_triangle_color", [] { drawWireColoredTriangle(1, 1, kColors, 0); }, GL_LINE,
     Leaves::CurrentColor, 2},
    {"solid_colored_triangle_material", [] { drawSolidColoredTriangle(1, 1, kColors, 1); },
     GL_FILL, Leaves::FrontDiffuse, 2},
    {"wire_colored_triangle_material_minus_one",
     [] { drawWireColoredTriangle(1, 1, kColors, -1); }, GL_LINE, Leaves::FrontDiffuse, 2},
    {"solid_colored_square_color", [] { drawSolidColoredSquare(1, 1, kColors, 0); }, GL_FILL,
     Leaves::CurrentColor, 3},
    {"wire_colored_square_material", [] { drawWireColoredSquare(1, 1, kColors, 7); }, GL_LINE,
     Leaves::FrontDiffuse, 3},
    {"solid_colored_pyramid", [] { drawSolidColoredPyramid(1, 1, kColors); }, GL_FILL,
     Leaves::CurrentColor, 4},
    {"wire_x", [] { drawWireX(); }, GL_LINE, Leaves::Nothing, 0},
    {"solid_x", [] { drawSolidX(); }, GL_FILL, Leaves::Nothing, 0},
    {"wire_extruded_x", [] { drawWireExtrudedX(0.2f); }, GL_LINE, Leaves::Nothing, 0},
    {"solid_extruded_x", [] { drawSolidExtrudedX(0.2f); }, GL_FILL, Leaves::Nothing, 0},
};

class ShapeState : public testing::TestWithParam<MemberCase> {
 protected:
  // A caller's state unlike GL's defaults: a translucent colour with
  // lighting off and blending on, a diffuse material of its own, a pushed
  // matrix and a pushed attribute level.
  void SetUp() override {
    recording_gl::reset();
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLfloat diffuse[4] = {0.9f, 0.1f, 0.1f, 0.5f};
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glColor4f(0.3f, 0.6f, 0.9f, 0.5f);
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT);
  }
};

TEST_P(ShapeState, DrawsInItsModeAndGivesTheCallersModeBack) {
  const MemberCase& c = GetParam();
  const GLenum callers = c.mode == GL_FILL ? GL_LINE : GL_FILL;
  glPolygonMode(GL_FRONT_AND_BACK, callers);
  recording_gl::clearCalls();
  c.draw();
  const auto modes = recording_gl::callsNamed({"glPolygonMode"});
  ASSERT_EQ(1u, modes.size());
  EXPECT_EQ(recording_gl::Call("glPolygonMode", {GL_FRONT_AND_BACK, static_cast<double>(c.mode)}),
            modes[0]);
  EXPECT_EQ(callers, recording_gl::state().polygonModeFront);
  EXPECT_EQ(callers, recording_gl::state().polygonModeBack);
  EXPECT_EQ(1, recording_gl::state().attribDepth);
}

TEST_P(ShapeState, ChangesNothingElseButTheLastVertexsColour) {
  const MemberCase& c = GetParam();
  recording_gl::GlState expected = recording_gl::state();
  const float* last = kColors + 3 * c.lastTriple;
  if (c.leaves == Leaves::CurrentColor) expected.color = {last[0], last[1], last[2], 1.0f};
  if (c.leaves == Leaves::FrontDiffuse) {
    expected.front.diffuse = {last[0], last[1], last[2], kColoredMaterialAlpha};
  }
  c.draw();
  EXPECT_EQ(expected, recording_gl::state());
  EXPECT_TRUE(recording_gl::errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, ShapeState, testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
