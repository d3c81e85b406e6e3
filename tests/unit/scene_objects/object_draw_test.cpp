#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/gltt/gltt.h"
#include "recording_gl/recording_gl.h"
#include "scene_objects_support.h"

namespace {

using recording_gl::Call;
using recording_gl::sameCalls;
using scene_objects_test::makeSet;
using scene_objects_test::SettingsGuard;

constexpr float kColor[4] = {0.25f, 0.5f, 0.75f, 0.5f};

std::vector<Call> emitterCalls(float angle, float x, float y) {
  std::vector<Call> calls{{"glPushMatrix"}, {"glMaterialfv", {GL_FRONT, GL_DIFFUSE, 0.8f, 0.8f, 0.8f, 1.0f}}};
  if (angle != 0.0f) calls.push_back({"glRotatef", {angle, 0.0f, 0.0f, 1.0f}});
  calls.push_back({"glTranslatef", {x, y, -35.0f}});
  calls.push_back({"glutSolidSphere", {1.0, 8, 8}});
  calls.push_back({"glPopMatrix"});
  return calls;
}

std::vector<Call> flatShape(GLenum primitive, std::vector<Call> vertices) {
  std::vector<Call> calls{{"glPushAttrib", {GL_POLYGON_BIT}},
                          {"glPolygonMode", {GL_FRONT_AND_BACK, GL_FILL}},
                          {"glBegin", {static_cast<double>(primitive)}}};
  calls.insert(calls.end(), vertices.begin(), vertices.end());
  calls.push_back({"glEnd"});
  calls.push_back({"glPopAttrib"});
  return calls;
}

std::vector<Call> unlit(std::vector<Call> inner) {
  std::vector<Call> calls{{"glDisable", {GL_LIGHTING}}};
  calls.insert(calls.end(), inner.begin(), inner.end());
  calls.push_back({"glEnable", {GL_LIGHTING}});
  return calls;
}

std::vector<Call> concat(std::vector<Call> a, const std::vector<Call>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Call kColorCall{"glColor4fv", {kColor[0], kColor[1], kColor[2], kColor[3]}};
const Call kDiffuseCall{"glMaterialfv", {GL_FRONT, GL_DIFFUSE, kColor[0], kColor[1], kColor[2], kColor[3]}};

struct TypeDrawCase {
  std::string name;
  std::int16_t code;
  const char* label;
  std::vector<Call> shape;
};

void PrintTo(const TypeDrawCase& c, std::ostream* os) { *os << c.name; }

std::vector<TypeDrawCase> typeDrawCases() {
  return {
      {"Square", 1, "",
       unlit(concat({kColorCall}, flatShape(GL_QUADS, {{"glVertex3f", {-0.8f, 0.8f, 0.0f}},
                                                       {"glVertex3f", {-0.8f, -0.8f, 0.0f}},
                                                       {"glVertex3f", {0.8f, -0.8f, 0.0f}},
                                                       {"glVertex3f", {0.8f, 0.8f, 0.0f}}})))},
      {"Triangle", 2, "",
       unlit(concat({kColorCall}, flatShape(GL_TRIANGLES, {{"glVertex3f", {0.0f, 0.8f, 0.0f}},
                                                           {"glVertex3f", {-0.8f, -0.8f, 0.0f}},
                                                           {"glVertex3f", {0.8f, -0.8f, 0.0f}}})))},
      {"Donut", 3, "", {kDiffuseCall, {"glutSolidTorus", {0.2, 0.8, 5, 10}}}},
      {"Letter", 4, "R",
       unlit({{"glScalef", {0.07f, 0.07f, 1.0f}}, kColorCall, {"GLTTFont::output", {}, "R"}})},
      {"Number", 5, "7",
       unlit({{"glScalef", {0.07f, 0.07f, 1.0f}}, kColorCall, {"GLTTFont::output", {}, "7"}})},
      {"Sphere", 6, "", {kDiffuseCall, {"glutSolidSphere", {0.8, 10, 10}}}},
      {"Cone", 7, "", {kDiffuseCall, {"glutSolidCone", {0.8, 1.2, 10, 2}}}},
      {"Cube", 8, "", {kDiffuseCall, {"glutSolidCube", {1.0}}}},
      {"CodeZeroDrawsNothing", 0, "", {}},
      {"CodeNineDrawsNothing", 9, "", {}},
  };
}

// One object in flight at a known place, with a font to draw labels.
class DrawTest {
 protected:
  DrawTest() : font_(&face_) {
    labelFont = &font_;
    set_->firstLive = 0;
    set_->endLive = 1;
    place(0, 1.5f, -2.0f, -10.0f);
    recording_gl::reset();
  }

  void place(int i, float x, float y, float z) {
    set_->objectX[i] = x;
    set_->objectY[i] = y;
    set_->objectZ[i] = z;
    set_->objectAngleX[i] = 10.0f;
    set_->objectAngleY[i] = 20.0f;
    set_->objectAngleZ[i] = 30.0f;
    for (int k = 0; k < 4; ++k) set_->objectColor[i][k] = kColor[k];
    set_->objectType[i] = 8;
  }

  SettingsGuard guard_;
  FTFace face_;
  GLTTFont font_;
  std::unique_ptr<ObjectSet> set_ = makeSet();
};

class DrawByType : public DrawTest, public testing::TestWithParam<TypeDrawCase> {};

TEST_P(DrawByType, IssuesTheEmitterThenTheObjectsCalls) {
  const TypeDrawCase& c = GetParam();
  set_->objectType[0] = c.code;
  set_->objectLabel[0][0] = c.label[0];
  set_->objectLabel[0][1] = 0;
  set_->draw();

  std::vector<Call> expected = emitterCalls(0.0f, 0.0f, 0.0f);
  expected.push_back({"glPushMatrix"});
  expected.push_back({"glTranslatef", {1.5f, -2.0f, -10.0f}});
  expected.push_back({"glRotatef", {10.0f, 1.0f, 0.0f, 0.0f}});
  expected.push_back({"glRotatef", {20.0f, 0.0f, 1.0f, 0.0f}});
  expected.push_back({"glRotatef", {30.0f, 0.0f, 0.0f, 1.0f}});
  expected = concat(expected, c.shape);
  expected.push_back({"glPopMatrix"});
  EXPECT_TRUE(sameCalls(recording_gl::calls(), expected));
  EXPECT_TRUE(recording_gl::errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Types, DrawByType, testing::ValuesIn(typeDrawCases()),
                         [](const testing::TestParamInfo<TypeDrawCase>& info) { return info.param.name; });

class DrawEmitter : public DrawTest, public testing::Test {};

TEST_F(DrawEmitter, TurnsBeforeItMovesWhenItsAngleIsSet) {
  set_->endLive = 0;
  set_->emitterAngle = 90.0f;
  set_->emitterX = 10.0f;
  set_->emitterY = -3.5f;
  set_->draw();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), emitterCalls(90.0f, 10.0f, -3.5f)));
}

TEST_F(DrawEmitter, AnEmptyLiveRangeDrawsTheEmitterOnly) {
  set_->firstLive = 1;
  set_->endLive = 1;
  set_->draw();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), emitterCalls(0.0f, 0.0f, 0.0f)));
}

TEST_F(DrawEmitter, ShinyObjectsSetTheHighlightFirstOnEveryCall) {
  saverSettings.shinyObjects = 1;
  set_->endLive = 0;
  const std::vector<Call> expected =
      concat({{"glMaterialfv", {GL_FRONT, GL_SPECULAR, 1.0f, 1.0f, 1.0f, 1.0f}},
              {"glMaterialf", {GL_FRONT, GL_SHININESS, 80.0f}}},
             emitterCalls(0.0f, 0.0f, 0.0f));
  set_->draw();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), expected));
  recording_gl::clearCalls();
  set_->draw();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), expected));
}

TEST_F(DrawEmitter, AShinyFlagOfTwoCountsAsOff) {
  saverSettings.shinyObjects = 2;
  set_->endLive = 0;
  set_->draw();
  EXPECT_EQ(recording_gl::countOf("glMaterialf"), 0);
}

TEST_F(DrawEmitter, DrawsTheLiveRangeInIndexOrder) {
  for (int i = 0; i < 6; ++i) place(i, static_cast<float>(i), 0.0f, -20.0f + i);
  set_->firstLive = 2;
  set_->endLive = 5;
  set_->draw();
  const std::vector<Call> moves = recording_gl::callsNamed({"glTranslatef"});
  EXPECT_TRUE(sameCalls(moves, {{"glTranslatef", {0.0f, 0.0f, -35.0f}},
                                {"glTranslatef", {2.0f, 0.0f, -18.0f}},
                                {"glTranslatef", {3.0f, 0.0f, -17.0f}},
                                {"glTranslatef", {4.0f, 0.0f, -16.0f}}}));
}

struct RotationCase {
  std::string name;
  std::int16_t x, y, z;
  std::vector<Call> rotations;
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

// The font exists from the scene's set-up on; should it be missing, a label
// is skipped rather than drawn through a null font.
TEST_F(DrawEmitter, ALabelWithoutItsFontDrawsTheUnlitFrameOnly) {
  labelFont = nullptr;
  set_->objectType[0] = 4;
  set_->objectLabel[0][0] = 'A';
  set_->draw();
  EXPECT_TRUE(sameCalls(
      recording_gl::callsNamed({"glDisable", "glScalef", "glColor4fv", "GLTTFont::output", "glEnable"}),
      unlit({{"glScalef", {0.07f, 0.07f, 1.0f}}, kColorCall})));
}

class DrawRotations : public DrawTest, public testing::TestWithParam<RotationCase> {};

TEST_P(DrawRotations, ApplyOnlyTheAxesThatAreOn) {
  saverSettings.rotateX = GetParam().x;
  saverSettings.rotateY = GetParam().y;
  saverSettings.rotateZ = GetParam().z;
  set_->draw();
  EXPECT_TRUE(sameCalls(recording_gl::callsNamed({"glRotatef"}), GetParam().rotations));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, DrawRotations,
    testing::Values(RotationCase{"None", 0, 0, 0, {}},
                    RotationCase{"XOnly", 1, 0, 0, {{"glRotatef", {10.0f, 1.0f, 0.0f, 0.0f}}}},
                    RotationCase{"YAndZ", 0, 1, 1,
                                 {{"glRotatef", {20.0f, 0.0f, 1.0f, 0.0f}}, {"glRotatef", {30.0f, 0.0f, 0.0f, 1.0f}}}},
                    RotationCase{"TwoCountsAsOff", 2, 1, 2, {{"glRotatef", {20.0f, 0.0f, 1.0f, 0.0f}}}}),
    [](const testing::TestParamInfo<RotationCase>& info) { return info.param.name; });

class DrawState : public DrawTest, public testing::Test {};

// Every type in flight at once: lighting is back on, the stacks are as they
// were and the polygon mode is untouched; colour and material are the last
// object's.
TEST_F(DrawState, LeavesTheGlStateAsItFoundIt) {
  for (int i = 0; i < 8; ++i) {
    place(i, 0.0f, 0.0f, -30.0f + i);
    set_->objectType[i] = static_cast<std::int16_t>(i + 1);
    set_->objectLabel[i][0] = 'A';
  }
  set_->objectColor[7][0] = 0.125f;
  set_->endLive = 8;
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_DEPTH_TEST);
  const recording_gl::GlState before = recording_gl::state();

  set_->draw();

  const recording_gl::GlState& after = recording_gl::state();
  EXPECT_TRUE(recording_gl::errors().empty());
  EXPECT_EQ(after.enabledCaps, before.enabledCaps);
  EXPECT_EQ(after.matrixMode, before.matrixMode);
  EXPECT_EQ(after.modelviewDepth, before.modelviewDepth);
  EXPECT_EQ(after.attribDepth, before.attribDepth);
  EXPECT_EQ(after.polygonModeFront, before.polygonModeFront);
  EXPECT_EQ(after.polygonModeBack, before.polygonModeBack);
  EXPECT_EQ(after.front.diffuse, (recording_gl::Color{0.125f, kColor[1], kColor[2], kColor[3]}));
  EXPECT_EQ(after.color, (recording_gl::Color{kColor[0], kColor[1], kColor[2], kColor[3]}));
  EXPECT_EQ(recording_gl::countOf("glutSolidCube"), 1);
}

}  // namespace
