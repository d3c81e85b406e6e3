// The state the stand-in models, and the misuse it notices.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "recording_gl/recording_gl.h"

namespace {

class StateModel : public testing::Test {
 protected:
  void SetUp() override { recording_gl::reset(); }
  const recording_gl::GlState& state() { return recording_gl::state(); }
};

TEST_F(StateModel, StartsFromGlsInitialValues) {
  EXPECT_FALSE(state().isEnabled(GL_LIGHTING));
  EXPECT_TRUE(state().isEnabled(GL_DITHER));
  EXPECT_EQ(1, state().modelviewDepth);
  EXPECT_EQ(0, state().attribDepth);
  EXPECT_EQ(GL_FILL, state().polygonModeFront);
  EXPECT_EQ((recording_gl::Color{1, 1, 1, 1}), state().color);
  EXPECT_EQ((recording_gl::Color{0.8f, 0.8f, 0.8f, 1}), state().front.diffuse);
}

TEST_F(StateModel, ColourMaterialAndCapsFollowTheCalls) {
  glEnable(GL_LIGHTING);
  glColor3f(0.5f, 0.25f, 0.125f);
  const GLfloat diffuse[4] = {0.1f, 0.2f, 0.3f, 0.4f};
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
  EXPECT_TRUE(state().isEnabled(GL_LIGHTING));
  EXPECT_EQ((recording_gl::Color{0.5f, 0.25f, 0.125f, 1}), state().color);
  EXPECT_EQ((recording_gl::Color{0.1f, 0.2f, 0.3f, 0.4f}), state().front.diffuse);
  EXPECT_EQ(state().front.diffuse, state().back.diffuse);
  GLboolean lit = glIsEnabled(GL_LIGHTING);
  EXPECT_EQ(GL_TRUE, lit);
  GLfloat color[4] = {};
  glGetFloatv(GL_CURRENT_COLOR, color);
  EXPECT_EQ(0.25f, color[1]);
}

struct AttribCase {
  const char* name;
  GLbitfield mask;
  bool restoresPolygonMode;
  bool restoresColour;
  bool restoresCaps;
};

void PrintTo(const AttribCase& c, std::ostream* out) { *out << c.name; }

class AttribStack : public testing::TestWithParam<AttribCase> {
 protected:
  void SetUp() override { recording_gl::reset(); }
};

// Each pushed group comes back on the pop; the others keep what was set.
TEST_P(AttribStack, PopRestoresOnlyThePushedGroups) {
  const AttribCase& c = GetParam();
  glPushAttrib(c.mask);
  EXPECT_EQ(1, recording_gl::state().attribDepth);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glColor3f(0, 0, 0);
  glEnable(GL_DEPTH_TEST);
  glPopAttrib();
  const recording_gl::GlState& s = recording_gl::state();
  EXPECT_EQ(0, s.attribDepth);
  EXPECT_EQ(c.restoresPolygonMode ? GL_FILL : GL_LINE, s.polygonModeFront);
  EXPECT_EQ(c.restoresColour ? 1.0f : 0.0f, s.color[0]);
  EXPECT_EQ(!c.restoresCaps, s.isEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(recording_gl::errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Masks, AttribStack,
    testing::Values(AttribCase{"polygon", GL_POLYGON_BIT, true, false, false},
                    AttribCase{"current", GL_CURRENT_BIT, false, true, false},
                    AttribCase{"enable", GL_ENABLE_BIT, false, false, true},
                    AttribCase{"depth_buffer", GL_DEPTH_BUFFER_BIT, false, false, true},
                    AttribCase{"all", GL_ALL_ATTRIB_BITS, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateModel, MatrixDepthIsCountedPerMode) {
  glPushMatrix();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glPushMatrix();
  EXPECT_EQ(2, state().modelviewDepth);
  EXPECT_EQ(3, state().projectionDepth);
  GLint depth = 0;
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
  EXPECT_EQ(3, depth);
}

struct MisuseCase {
  const char* name;
  std::function<void()> misuse;
};

void PrintTo(const MisuseCase& c, std::ostream* out) { *out << c.name; }

class Misuse : public testing::TestWithParam<MisuseCase> {
 protected:
  void SetUp() override { recording_gl::reset(); }
};

TEST_P(Misuse, IsNotedAsAnErrorAndStillRecorded) {
  GetParam().misuse();
  EXPECT_EQ(1u, recording_gl::errors().size());
  EXPECT_FALSE(recording_gl::calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, Misuse,
    testing::Values(MisuseCase{"pop_matrix_at_the_bottom", [] { glPopMatrix(); }},
                    MisuseCase{"pop_attrib_on_empty_stack", [] { glPopAttrib(); }},
                    MisuseCase{"end_without_begin", [] { glEnd(); }},
                    MisuseCase{"push_matrix_inside_a_block",
                               [] {
                                 glBegin(GL_QUADS);
                                 glPushMatrix();
                                 glEnd();
                               }},
                    MisuseCase{"enable_inside_a_block",
                               [] {
                                 glBegin(GL_LINES);
                                 glEnable(GL_BLEND);
                                 glEnd();
                               }},
                    MisuseCase{"begin_inside_a_block",
                               [] {
                                 glBegin(GL_LINES);
                                 glBegin(GL_LINES);
                                 glEnd();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Vertices, colours, normals and materials belong inside a block.
TEST_F(StateModel, VertexAttributesInsideABlockAreFine) {
  const GLfloat diffuse[4] = {1, 1, 1, 1};
  glBegin(GL_TRIANGLES);
  glColor3f(1, 0, 0);
  glNormal3f(0, 0, 1);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
  glVertex3f(0, 0, 0);
  glEnd();
  EXPECT_TRUE(recording_gl::errors().empty());
  EXPECT_FALSE(state().insideBegin);
}

}  // namespace
