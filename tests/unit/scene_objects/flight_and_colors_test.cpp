#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scene_objects_support.h"

namespace {

using scene_objects_test::makeSet;
using scene_objects_test::SettingsGuard;

// A set in the middle of a Bounce wave, whose next tick is a drop tick.
class Tick : public testing::Test {
 protected:
  Tick() {
    set_->patternActive = 1;
    set_->pattern = 2;
    set_->dirX = 1;
    set_->dirY = 1;
    set_->dropToggle = 0;
  }

  SettingsGuard guard_;
  std::unique_ptr<ObjectSet> set_ = makeSet();
};

struct DropCase {
  std::string name;
  float angle, x, y;
  float expectedX, expectedY;
  double tolerance;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DropPosition : public Tick, public testing::WithParamInterface<DropCase> {};

// The drop point is the emitter's position turned by its angle about z.
TEST_P(DropPosition, IsTheEmitterTurnedByItsAngle) {
  const DropCase& c = GetParam();
  set_->emitterAngle = c.angle;
  set_->emitterX = c.x;
  set_->emitterY = c.y;
  set_->objectAngleX[0] = 12.0f;
  set_->objectType[0] = 6;
  set_->update();
  ASSERT_EQ(set_->endLive, 1);
  EXPECT_NEAR(set_->objectX[0], c.expectedX, c.tolerance);
  EXPECT_NEAR(set_->objectY[0], c.expectedY, c.tolerance);
  EXPECT_EQ(set_->objectZ[0], -34.0f);  // dropped at -35, then one unit of flight
  EXPECT_EQ(set_->objectAngleX[0], 17.0f);
  EXPECT_EQ(set_->objectType[0], 6);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, DropPosition,
    testing::Values(DropCase{"QuarterTurn", 90.0f, 10.0f, 0.0f, -0.000000437f, 10.0f, 1e-9},
                    DropCase{"NoTurn", 0.0f, 3.0f, -2.0f, 3.0f, -2.0f, 0.0},
                    DropCase{"HalfTurn", 180.0f, 2.0f, 1.0f, -2.0f, -1.0f, 1e-5},
                    DropCase{"ThreeQuarters", 270.0f, 0.0f, 5.0f, 5.0f, 0.0f, 1e-5},
                    DropCase{"Eighth", 45.0f, 1.0f, 0.0f, 0.70710678f, 0.70710678f, 1e-6},
                    // Worked out in double and stored once; sums of floats land a
                    // step away (14.495689f, 4.5961938f).
                    DropCase{"EighthFromTheBoxEdge", 45.0f, 13.5f, -7.0f, 14.495688f, 4.5961943f, 0.0},
                    DropCase{"FullTurn", 360.0f, -4.0f, 6.0f, -4.0f, 6.0f, 1e-5}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

TEST_F(Tick, FlightMovesOnlyTheLiveRangeAndSpinsEveryAngle) {
  saverSettings.rotateX = 0;
  saverSettings.rotateY = 0;
  saverSettings.rotateZ = 0;
  set_->dropToggle = 1;  // this tick does not drop
  set_->firstLive = 2;
  set_->endLive = 4;
  for (int i = 0; i < 5; ++i) {
    set_->objectX[i] = 1.0f;
    set_->objectY[i] = 2.0f;
    set_->objectZ[i] = -10.0f;
    set_->objectAngleX[i] = 357.0f;
    set_->objectAngleY[i] = 0.0f;
    set_->objectAngleZ[i] = 355.0f;
  }
  set_->update();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    const bool live = i >= 2 && i < 4;
    EXPECT_EQ(set_->objectZ[i], live ? -9.0f : -10.0f);
    EXPECT_EQ(set_->objectAngleX[i], live ? 2.0f : 357.0f);  // 362 less 360
    EXPECT_EQ(set_->objectAngleY[i], live ? 5.0f : 0.0f);
    EXPECT_EQ(set_->objectAngleZ[i], live ? 0.0f : 355.0f);
    EXPECT_EQ(set_->objectX[i], 1.0f);
    EXPECT_EQ(set_->objectY[i], 2.0f);
  }
}

TEST_F(Tick, AnObjectReachingFiveLeavesTheLiveRange) {
  set_->dropToggle = 1;
  set_->firstLive = 0;
  set_->endLive = 3;
  set_->objectZ[0] = 4.0f;
  set_->objectZ[1] = 3.0f;
  set_->objectZ[2] = 2.0f;
  set_->update();
  EXPECT_EQ(set_->objectZ[0], 5.0f);
  EXPECT_EQ(set_->firstLive, 1);
  EXPECT_EQ(set_->endLive, 3);
  set_->update();  // a drop tick: object 3 leaves the emitter
  EXPECT_EQ(set_->firstLive, 2);
  EXPECT_EQ(set_->endLive, 4);
  EXPECT_EQ(set_->objectZ[0], 5.0f);
}

struct CycleCase {
  std::string name;
  float start;
  std::int16_t direction;
  float first;
  std::int16_t firstDirection;
  float second;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class ColorCycling : public Tick, public testing::WithParamInterface<CycleCase> {};

// Every object cycles, in flight or not; index 50 is far outside the range.
// Each step is worked out in double and stored as a float, so the values
// are compared exactly.
TEST_P(ColorCycling, StepsByATenthAndTurnsAtZeroAndOne) {
  const CycleCase& c = GetParam();
  set_->objectColor[50][0] = c.start;
  set_->objectColor[50][1] = c.start;
  set_->objectColor[50][2] = c.start;
  set_->objectColor[50][3] = 0.5f;
  set_->cycleDirR[50] = c.direction;
  set_->cycleDirG[50] = c.direction;
  set_->cycleDirB[50] = c.direction;
  set_->update();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(set_->objectColor[50][k], c.first) << "channel " << k;
  EXPECT_EQ(set_->cycleDirR[50], c.firstDirection);
  EXPECT_EQ(set_->cycleDirG[50], c.firstDirection);
  EXPECT_EQ(set_->cycleDirB[50], c.firstDirection);
  set_->update();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(set_->objectColor[50][k], c.second) << "channel " << k;
  EXPECT_EQ(set_->objectColor[50][3], 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, ColorCycling,
    testing::Values(CycleCase{"RisingPastOne", 0.95f, 1, 1.0f, -1, 0.9f},
                    CycleCase{"FallingToZero", 0.05f, -1, 0.0f, 1, 0.1f},
                    // 0.6f + 0.1 lies nearer 0.70000005f than 0.7f.
                    CycleCase{"RisingInTheMiddle", 0.5f, 1, 0.6f, 1, 0.70000005f},
                    // A float sum would give 0.12f.
                    CycleCase{"RisingFromTwoHundredths", 0.02f, 1, 0.119999997f, 1, 0.22f},
                    CycleCase{"FallingInTheMiddle", 0.5f, -1, 0.4f, -1, 0.3f},
                    CycleCase{"ExactlyOneGoingUp", 1.0f, 1, 1.0f, -1, 0.9f},
                    // 0.9f + 0.1 rounds to exactly 1, which already turns it.
                    CycleCase{"RisingOntoOne", 0.9f, 1, 1.0f, -1, 0.9f},
                    // 0.1f is a hair above a tenth: it stops short of 0 once.
                    CycleCase{"FallingFromATenth", 0.1f, -1, 1.49011614e-09f, -1, 0.0f}),
    [](const testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

TEST_F(Tick, ColoursStayWhenCyclingIsNotExactlyOne) {
  for (std::int16_t setting : {std::int16_t{0}, std::int16_t{2}}) {
    saverSettings.colorCycling = setting;
    set_->objectColor[3][0] = 0.5f;
    set_->cycleDirR[3] = 1;
    set_->update();
    EXPECT_EQ(set_->objectColor[3][0], 0.5f) << "colorCycling " << setting;
  }
}

TEST_F(Tick, OnlyTheObjectsInUseCycle) {
  saverSettings.objectCount = 10;
  set_->objectColor[9][0] = 0.5f;
  set_->cycleDirR[9] = 1;
  set_->objectColor[10][0] = 0.5f;
  set_->cycleDirR[10] = 1;
  set_->update();
  EXPECT_EQ(set_->objectColor[9][0], 0.6f);
  EXPECT_EQ(set_->objectColor[10][0], 0.5f);
}

}  // namespace
