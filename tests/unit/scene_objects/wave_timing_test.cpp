#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "scene_objects_support.h"

namespace {

using scene_objects_test::enableOnlyPattern;
using scene_objects_test::finishWave;
using scene_objects_test::generatorAt;
using scene_objects_test::makeSet;
using scene_objects_test::patternName;
using scene_objects_test::ReferenceRandom;
using scene_objects_test::SettingsGuard;

// What one wave did, tick by tick (the tick that draws the pattern is 1).
struct WaveRecord {
  std::vector<int> dropTicks;   // tick at which object k was dropped
  std::vector<int> leaveTicks;  // tick at which object k left the live range
  int endTick = 0;              // tick at which the return began
  int patternDrawn = -2;
};

WaveRecord runOneWave(ObjectSet& set, int objectCount) {
  WaveRecord wave;
  wave.leaveTicks.assign(objectCount, 0);
  for (int tick = 1; tick < 10000 && wave.endTick == 0; ++tick) {
    const int endBefore = set.endLive;
    set.update();
    if (tick == 1) wave.patternDrawn = set.pattern;
    if (set.pattern == -1) {
      wave.endTick = tick;
      break;
    }
    if (set.endLive == endBefore + 1) wave.dropTicks.push_back(tick);
    for (int k = 0; k < set.firstLive; ++k) {
      if (wave.leaveTicks[k] == 0) wave.leaveTicks[k] = tick;
    }
  }
  return wave;
}

struct WaveCase {
  int pattern;
  int objectCount;
};

void PrintTo(const WaveCase& c, std::ostream* os) { *os << patternName(c.pattern) << " n=" << c.objectCount; }

class WaveTiming : public testing::TestWithParam<WaveCase> {
  SettingsGuard guard_;
};

// Patterns 0 to 5 drop on every other tick, 6 to 8 on every tick; an object
// flies 39 ticks in the live range; the wave ends on the next drop tick after
// the last one has passed the viewer.
TEST_P(WaveTiming, DropsOnItsTicksAndEndsWhenTheLastObjectHasPassed) {
  const WaveCase& c = GetParam();
  enableOnlyPattern(c.pattern);
  saverSettings.objectCount = static_cast<std::int16_t>(c.objectCount);
  auto set = makeSet();
  seedRandom(31);
  set->reset();
  set->initColors();

  const WaveRecord wave = runOneWave(*set, c.objectCount);

  const bool everyTick = c.pattern >= 6;
  EXPECT_EQ(wave.patternDrawn, c.pattern);
  ASSERT_EQ(wave.dropTicks.size(), static_cast<size_t>(c.objectCount));
  for (int k = 0; k < c.objectCount; ++k) {
    const int dropTick = everyTick ? k + 1 : 2 * k + 1;
    EXPECT_EQ(wave.dropTicks[k], dropTick) << "object " << k;
    EXPECT_EQ(wave.leaveTicks[k], dropTick + 39) << "object " << k;
  }
  EXPECT_EQ(wave.endTick, everyTick ? c.objectCount + 40 : 2 * c.objectCount + 39);
  EXPECT_EQ(set->firstLive, 0);
  EXPECT_EQ(set->endLive, 0);
}

std::vector<WaveCase> waveCases() {
  std::vector<WaveCase> cases;
  for (int pattern = 0; pattern <= 8; ++pattern) {
    cases.push_back({pattern, 70});
    cases.push_back({pattern, 1});
  }
  cases.push_back({3, 999});
  cases.push_back({7, 999});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Patterns, WaveTiming, testing::ValuesIn(waveCases()),
                         [](const testing::TestParamInfo<WaveCase>& info) {
                           return std::string(patternName(info.param.pattern)) + "_" +
                                  std::to_string(info.param.objectCount);
                         });

TEST(WaveDraws, WarpDrawsTheFourCoordinatesOnEveryTickOfItsWave) {
  SettingsGuard guard;
  enableOnlyPattern(6);
  auto set = makeSet();
  set->reset();
  set->initColors();
  seedRandom(555);
  ReferenceRandom ref(555);
  ref.skip(1);  // the pattern
  for (int tick = 1; tick <= 109; ++tick) {
    set->update();
    float expected[2];
    for (float& coordinate : expected) {
      coordinate = static_cast<float>(ref.next() % 12 + 1);
      if (ref.next() % 2 == 0) coordinate = -coordinate;
    }
    ASSERT_EQ(set->emitterX, expected[0]) << "tick " << tick;
    ASSERT_EQ(set->emitterY, expected[1]) << "tick " << tick;
    ASSERT_EQ(set->emitterAngle, 0.0f);
  }
  set->update();  // tick 110 ends the wave and steps back without a draw
  EXPECT_EQ(set->pattern, -1);
  ASSERT_TRUE(finishWave(*set));
  EXPECT_TRUE(generatorAt(ref));
}

TEST(WaveDraws, DefaultSettingsDrawOnlyTheFourEnabledPatterns) {
  SettingsGuard guard;
  auto set = makeSet();
  seedRandom(9001);
  set->reset();
  set->initColors();
  std::set<int> drawn;
  for (int wave = 0; wave < 40; ++wave) {
    set->update();
    drawn.insert(set->pattern);
    ASSERT_TRUE(finishWave(*set)) << "wave " << wave;
  }
  EXPECT_EQ(drawn, (std::set<int>{3, 6, 7, 8}));
}

TEST(WaveDraws, EachWaveStartsWhereTheReturnStopped) {
  SettingsGuard guard;
  enableOnlyPattern(1);  // Swirl can stop off the centre
  saverSettings.objectCount = 5;
  auto set = makeSet();
  set->reset();
  set->update();
  EXPECT_EQ(set->objectX[0], 0.0f);
  EXPECT_EQ(set->objectY[0], 0.0f);
  EXPECT_EQ(set->objectZ[0], -34.0f);  // dropped at -35, flown one unit
  ASSERT_TRUE(finishWave(*set));
  const float stopX = set->emitterX;
  const float stopY = set->emitterY;
  EXPECT_EQ(set->emitterAngle, 0.0f);
  set->update();
  EXPECT_EQ(set->objectX[0], stopX);
  EXPECT_EQ(set->objectY[0], stopY);
  EXPECT_NE(set->emitterX, stopX);  // the new pattern has already stepped on
}

}  // namespace
