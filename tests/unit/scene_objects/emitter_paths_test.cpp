#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "scene_objects_support.h"

namespace {

using scene_objects_test::enableOnlyPattern;
using scene_objects_test::makeSet;
using scene_objects_test::patternName;
using scene_objects_test::SettingsGuard;

// A long wave of one pattern from the centre, so the path can be followed
// for hundreds of ticks before the return begins.
class EmitterPath : public testing::Test {
 protected:
  void start(int pattern) {
    enableOnlyPattern(pattern);
    saverSettings.objectCount = 999;
    set_->reset();
  }

  SettingsGuard guard_;
  std::unique_ptr<ObjectSet> set_ = makeSet();
};

TEST_F(EmitterPath, SwirlTurnsOnlyAfterItsSeventyFirstStep) {
  start(1);
  for (int step = 1; step <= 70; ++step) set_->update();
  EXPECT_FLOAT_EQ(set_->emitterX, 13.999991f);
  EXPECT_LT(set_->emitterX, 14.0f);
  EXPECT_EQ(set_->dirX, 1);
  set_->update();
  EXPECT_FLOAT_EQ(set_->emitterX, 14.199991f);
  EXPECT_EQ(set_->dirX, -1);
  // On the way back it turns again just below 0.
  int steps = 0;
  while (set_->dirX == -1 && steps < 100) {
    set_->update();
    ++steps;
  }
  EXPECT_NEAR(set_->emitterX, -0.2f, 1e-4);
  EXPECT_EQ(set_->dirX, 1);
}

TEST_F(EmitterPath, SwirlTurnsItsFrameOnceInSeventyTwoTicks) {
  start(1);
  for (int tick = 1; tick <= 71; ++tick) set_->update();
  EXPECT_EQ(set_->emitterAngle, 5.0f);
  set_->update();
  EXPECT_EQ(set_->emitterAngle, 360.0f);
}

TEST_F(EmitterPath, TSpinGoesOutToFiveOnceItReachesFour) {
  start(7);
  const std::vector<float> expected{0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 5.0f, 5.0f, 5.0f};
  for (size_t tick = 0; tick < expected.size(); ++tick) {
    set_->update();
    EXPECT_EQ(set_->emitterX, expected[tick]) << "tick " << tick + 1;
    EXPECT_EQ(set_->emitterAngle, 360.0f - 20.0f * static_cast<float>(tick + 1) +
                                      (tick + 1 >= 18 ? 360.0f : 0.0f));
  }
}

struct SweepCase {
  int pattern;
  int stepsToReach;
  float radius;
  float turn;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << patternName(c.pattern); }

class Sweep : public EmitterPath, public testing::WithParamInterface<SweepCase> {};

TEST_P(Sweep, ReachesItsRadiusExactlyAndStays) {
  const SweepCase& c = GetParam();
  start(c.pattern);
  for (int step = 1; step < c.stepsToReach; ++step) {
    set_->update();
    EXPECT_LT(set_->emitterX, c.radius) << "step " << step;
  }
  for (int step = 0; step < 100; ++step) {
    set_->update();
    ASSERT_EQ(set_->emitterX, c.radius);
    ASSERT_EQ(set_->emitterY, 0.0f);
  }
  // 100 + steps ticks of the turn, counted in whole turns.
  const int ticks = c.stepsToReach + 99;
  float angle = std::fmod(360.0f + c.turn * static_cast<float>(ticks), 360.0f);
  if (angle <= 0.0f) angle += 360.0f;
  EXPECT_FLOAT_EQ(set_->emitterAngle, angle);
}

INSTANTIATE_TEST_SUITE_P(Patterns, Sweep,
                         testing::Values(SweepCase{4, 20, 10.0f, -5.0f}, SweepCase{5, 10, 5.0f, -10.0f}),
                         [](const testing::TestParamInfo<SweepCase>& info) {
                           return std::string(patternName(info.param.pattern));
                         });

TEST_F(EmitterPath, CloverSwingsOutToFiveAndBackEveryTwentyTicks) {
  start(0);
  for (int tick = 1; tick <= 40; ++tick) {
    set_->update();
    const int phase = tick % 20;
    const float expected = phase <= 10 ? -0.5f * phase : -0.5f * (20 - phase);
    EXPECT_EQ(set_->emitterX, expected) << "tick " << tick;
  }
}

TEST_F(EmitterPath, ATurnOfTenReachesThreeSixtyNotZero) {
  start(0);
  for (int tick = 1; tick <= 35; ++tick) {
    set_->update();
    EXPECT_EQ(set_->emitterAngle, 360.0f - 10.0f * tick) << "tick " << tick;
  }
  set_->update();
  EXPECT_EQ(set_->emitterAngle, 360.0f);
  set_->update();
  EXPECT_EQ(set_->emitterAngle, 350.0f);
}

struct BounceCase {
  int pattern;
  float turn;
};

void PrintTo(const BounceCase& c, std::ostream* os) { *os << patternName(c.pattern); }

class BounceBox : public EmitterPath, public testing::WithParamInterface<BounceCase> {};

TEST_P(BounceBox, StaysInItsBoxAndTurnsByItsStep) {
  start(GetParam().pattern);
  set_->update();
  EXPECT_EQ(set_->emitterX, -0.5f);  // first towards -x and +y
  EXPECT_EQ(set_->emitterY, 0.5f);
  float lowX = 0, highX = 0, lowY = 0, highY = 0;
  float angle = 360.0f + GetParam().turn;
  if (GetParam().turn == 0.0f) angle = 0.0f;
  EXPECT_EQ(set_->emitterAngle, angle);
  for (int tick = 2; tick <= 400; ++tick) {
    set_->update();
    lowX = std::min(lowX, set_->emitterX);
    highX = std::max(highX, set_->emitterX);
    lowY = std::min(lowY, set_->emitterY);
    highY = std::max(highY, set_->emitterY);
    if (GetParam().turn != 0.0f) {
      angle += GetParam().turn;
      if (angle <= 0.0f) angle += 360.0f;
    }
    ASSERT_EQ(set_->emitterAngle, angle) << "tick " << tick;
  }
  EXPECT_EQ(lowX, -14.0f);
  EXPECT_EQ(highX, 14.0f);
  EXPECT_EQ(lowY, -7.0f);
  EXPECT_EQ(highY, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(Patterns, BounceBox,
                         testing::Values(BounceCase{2, 0.0f}, BounceCase{3, -5.0f}, BounceCase{8, -12.0f}),
                         [](const testing::TestParamInfo<BounceCase>& info) {
                           return std::string(patternName(info.param.pattern));
                         });

// One step from a point at a pattern's limit: the tests look at the values
// after the move, so landing exactly on a bound already turns the emitter.
struct LimitCase {
  std::string name;
  int pattern;
  float x, y;
  std::int16_t dirX, dirY;
  float nextX, nextY;
  std::int16_t nextDirX, nextDirY;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class PatternLimit : public EmitterPath, public testing::WithParamInterface<LimitCase> {};

TEST_P(PatternLimit, TurnsOrHoldsOnTheStepThatReachesIt) {
  const LimitCase& c = GetParam();
  start(c.pattern);
  set_->patternActive = 1;
  set_->pattern = static_cast<std::int16_t>(c.pattern);
  set_->emitterX = c.x;
  set_->emitterY = c.y;
  set_->dirX = c.dirX;
  set_->dirY = c.dirY;
  set_->update();
  EXPECT_EQ(set_->emitterX, c.nextX);
  EXPECT_EQ(set_->emitterY, c.nextY);
  EXPECT_EQ(set_->dirX, c.nextDirX);
  EXPECT_EQ(set_->dirY, c.nextDirY);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, PatternLimit,
    testing::Values(LimitCase{"CloverOntoMinusFive", 0, -4.5f, 0.0f, 1, 1, -5.0f, 0.0f, -1, 1},
                    LimitCase{"CloverBackOntoZero", 0, -0.5f, 0.0f, -1, 1, 0.0f, 0.0f, 1, 1},
                    // 13.8f + 0.2f rounds to exactly 14, 0.2f - 0.2f is 0.
                    LimitCase{"SwirlOntoFourteen", 1, 13.8f, 0.0f, 1, 1, 14.0f, 0.0f, -1, 1},
                    LimitCase{"SwirlBackOntoZero", 1, 0.2f, 0.0f, -1, 1, 0.0f, 0.0f, 1, 1},
                    LimitCase{"BounceOntoTheLowerLeftCorner", 2, -13.5f, -6.5f, 1, -1, -14.0f, -7.0f, -1, 1},
                    LimitCase{"BounceOntoTheUpperRightCorner", 2, 13.5f, 6.5f, -1, 1, 14.0f, 7.0f, 1, -1},
                    LimitCase{"RotateLargeOntoTen", 4, 9.5f, 0.0f, 1, 1, 10.0f, 0.0f, 1, 1},
                    LimitCase{"RotateSmallPastFive", 5, 5.0f, 0.0f, 1, 1, 5.0f, 0.0f, 1, 1},
                    LimitCase{"TSpinOntoFour", 7, 3.5f, 0.0f, 1, 1, 5.0f, 0.0f, 1, 1},
                    LimitCase{"TSpinJustBelowFour", 7, 3.0f, 0.0f, 1, 1, 3.5f, 0.0f, 1, 1},
                    LimitCase{"BounceSwirl2OntoTheUpperLeftCorner", 8, -13.5f, 6.5f, 1, 1, -14.0f, 7.0f, -1, -1}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

struct ReturnCase {
  std::string name;
  float x, y;
  int ticks;
  float arriveX, arriveY;
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class ReturnToCentre : public EmitterPath, public testing::WithParamInterface<ReturnCase> {};

// max(1, floor(2|x|), floor(2|y|)) ticks; the emitter is not snapped to 0.
TEST_P(ReturnToCentre, ArrivesStrictlyWithinHalfAUnit) {
  const ReturnCase& c = GetParam();
  saverSettings.objectCount = 5;
  set_->patternActive = 1;
  set_->pattern = -1;
  set_->emitterX = c.x;
  set_->emitterY = c.y;
  set_->emitterAngle = 130.0f;
  int ticks = 0;
  float angle = 130.0f;
  while (set_->patternActive == 1 && ticks < 1000) {
    set_->update();
    ++ticks;
    angle -= 5.0f;
    if (angle <= 0.0f) angle += 360.0f;
    EXPECT_EQ(set_->endLive, 0) << "the return drops nothing";
    if (set_->patternActive == 1) {
      EXPECT_EQ(set_->emitterAngle, angle);
    }
  }
  EXPECT_EQ(ticks, c.ticks);
  EXPECT_NEAR(set_->emitterX, c.arriveX, 1e-5);
  EXPECT_NEAR(set_->emitterY, c.arriveY, 1e-5);
  EXPECT_EQ(set_->emitterAngle, 0.0f);
  EXPECT_EQ(set_->pattern, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ReturnToCentre,
    testing::Values(ReturnCase{"FromTheBoxCorner", 14.0f, -7.0f, 28, 0.0f, 0.0f},
                    ReturnCase{"AlreadyNearStillTakesOneTick", 0.3f, 0.0f, 1, -0.2f, 0.0f},
                    ReturnCase{"FromTheCentre", 0.0f, 0.0f, 1, 0.0f, 0.0f},
                    ReturnCase{"YTakesLonger", -3.2f, 9.1f, 18, -0.2f, 0.1f},
                    ReturnCase{"XTakesLonger", -3.2f, 1.1f, 6, -0.2f, 0.1f}),
    [](const testing::TestParamInfo<ReturnCase>& info) { return info.param.name; });

TEST_F(EmitterPath, AReturnFromTheBoxCornerIsNotThereAfterTwentySevenTicks) {
  saverSettings.objectCount = 5;
  set_->patternActive = 1;
  set_->pattern = -1;
  set_->emitterX = 14.0f;
  set_->emitterY = -7.0f;
  for (int tick = 1; tick <= 27; ++tick) set_->update();
  EXPECT_EQ(set_->emitterX, 0.5f);
  EXPECT_EQ(set_->emitterY, 0.0f);
  EXPECT_EQ(set_->patternActive, 1);
}

}  // namespace
