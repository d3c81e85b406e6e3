#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "recording_gl/recording_gl.h"
#include "reference_stars.h"
#include "saver/random.h"
#include "saver/star_field.h"

namespace {

using recording_gl::Call;
using recording_gl::sameCalls;

// The calls that draw one star as a streak of the given length.
std::vector<Call> streak(const ReferenceStar& star, float length) {
  return {
      {"glPushMatrix"},
      {"glTranslatef", {star.x, star.y, star.z}},
      {"glBegin", {GL_LINES}},
      {"glColor3f", {1.0f, 1.0f, 1.0f}},
      {"glVertex3f", {0.0f, 0.0f, 0.0f}},
      {"glColor3f", {0.2f, 0.2f, 0.2f}},
      {"glVertex3f", {0.0f, 0.0f, -length}},
      {"glEnd"},
      {"glPopMatrix"},
  };
}

std::vector<Call> fieldCalls(const std::vector<ReferenceStar>& stars, float length,
                             const std::vector<Call>& rotation) {
  std::vector<Call> out{{"glDisable", {GL_LIGHTING}}, {"glPushMatrix"}};
  out.insert(out.end(), rotation.begin(), rotation.end());
  for (const auto& star : stars) {
    const auto one = streak(star, length);
    out.insert(out.end(), one.begin(), one.end());
  }
  out.push_back({"glPopMatrix"});
  out.push_back({"glEnable", {GL_LIGHTING}});
  return out;
}

class StarFieldDraw : public testing::Test {
 protected:
  void SetUp() override { recording_gl::reset(); }
};

TEST_F(StarFieldDraw, UnturnedFieldDrawsEachStreakWithoutRotation) {
  seedRandom(31337);
  StarField field(3, 2.5f);
  field.draw();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), fieldCalls(referenceStars(31337, 3), 2.5f, {})));
}

TEST_F(StarFieldDraw, TurnedFieldRotatesAboutTheViewAxisFirst) {
  seedRandom(5);
  StarField field(2, 1.25f);
  field.rotate(4.0f);
  field.rotate(4.0f);
  field.draw();
  EXPECT_TRUE(sameCalls(recording_gl::calls(),
                        fieldCalls(referenceStars(5, 2), 1.25f,
                                   {{"glRotatef", {8.0f, 0.0f, 0.0f, 1.0f}}})));
}

TEST_F(StarFieldDraw, AdvancedStarsAreDrawnAtTheirNewDepth) {
  seedRandom(8);
  StarField field(2, 2.5f);
  auto stars = referenceStars(8, 2);
  for (int tick = 0; tick < 3; ++tick) field.advance(1.0f);
  for (auto& star : stars) {
    star.z += 3.0f;
    if (star.z >= 4.0f) star.z -= 44.0f;
  }
  field.draw();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), fieldCalls(stars, 2.5f, {})));
}

TEST_F(StarFieldDraw, EmptyFieldOnlySwitchesLightingAndWrapsTheMatrix) {
  seedRandom(1);
  StarField field(0, 2.5f);
  field.draw();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), fieldCalls({}, 2.5f, {})));
  recording_gl::clearCalls();
  field.rotate(90.0f);
  field.draw();
  EXPECT_TRUE(sameCalls(recording_gl::calls(),
                        fieldCalls({}, 2.5f, {{"glRotatef", {90.0f, 0.0f, 0.0f, 1.0f}}})));
}

// Lighting is on afterwards whatever it was before; the matrix stack, the
// matrix mode and the blocks are balanced.
TEST_F(StarFieldDraw, LeavesTheMatrixStackAsFoundAndLightingOn) {
  seedRandom(2);
  StarField field(4, 2.5f);
  field.rotate(4.0f);
  for (bool litBefore : {false, true}) {
    if (litBefore) glEnable(GL_LIGHTING); else glDisable(GL_LIGHTING);
    glPushMatrix();
    const recording_gl::GlState before = recording_gl::state();
    field.draw();
    const recording_gl::GlState& after = recording_gl::state();
    EXPECT_TRUE(after.isEnabled(GL_LIGHTING)) << litBefore;
    EXPECT_EQ(before.modelviewDepth, after.modelviewDepth) << litBefore;
    EXPECT_EQ(before.matrixMode, after.matrixMode) << litBefore;
    EXPECT_FALSE(after.insideBegin);
    glPopMatrix();
  }
  EXPECT_TRUE(recording_gl::errors().empty());
}

}  // namespace
