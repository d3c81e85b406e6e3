// Settings the dialog and the file allow but the scene has no rule for: no
// pattern, no type, and object counts outside 1 to 999. The saver must keep
// running through them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "recording_gl/recording_gl.h"
#include "scene_objects_support.h"

namespace {

using scene_objects_test::enableOnlyPattern;
using scene_objects_test::generatorAt;
using scene_objects_test::makeSet;
using scene_objects_test::ReferenceRandom;
using scene_objects_test::SettingsGuard;

class OpenCase : public testing::Test {
 protected:
  SettingsGuard guard_;
  std::unique_ptr<ObjectSet> set_ = makeSet();
};

TEST_F(OpenCase, WithNoPatternTheEmitterHoldsTheCentreAndDropsNothing) {
  enableOnlyPattern(-1);
  set_->reset();
  set_->initColors();
  seedRandom(808);
  for (int tick = 1; tick <= 500; ++tick) {
    set_->update();
    ASSERT_EQ(set_->endLive, 0) << "tick " << tick;
    ASSERT_EQ(set_->emitterX, 0.0f);
    ASSERT_EQ(set_->emitterY, 0.0f);
    ASSERT_EQ(set_->emitterAngle, 0.0f);
  }
  EXPECT_TRUE(generatorAt(ReferenceRandom(808))) << "a tick without patterns draws nothing";
  recording_gl::reset();
  set_->draw();
  EXPECT_EQ(recording_gl::countOf("glPushMatrix"), 1);  // the emitter alone
}

TEST_F(OpenCase, WithNoTypeTheObjectsFlyButNothingIsDrawnForThem) {
  saverSettings.showCubes = 0;
  set_->reset();
  set_->initColors();
  for (int tick = 1; tick <= 60; ++tick) set_->update();
  ASSERT_GT(set_->endLive - set_->firstLive, 10);
  recording_gl::reset();
  set_->draw();
  EXPECT_TRUE(sameCalls(recording_gl::callsExcept({"glPushMatrix", "glPopMatrix", "glTranslatef", "glRotatef"}),
                        {{"glMaterialfv", {GL_FRONT, GL_DIFFUSE, 0.8f, 0.8f, 0.8f, 1.0f}},
                         {"glutSolidSphere", {1.0, 8, 8}}}));
}

struct CountCase {
  std::string name;
  std::int16_t objectCount;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class NoObjects : public OpenCase, public testing::WithParamInterface<CountCase> {};

// A wave of no objects ends on its first drop tick; the emitter then returns
// and the next wave draws its pattern, so the waves keep coming.
TEST_P(NoObjects, EachWaveEndsOnItsFirstDropTick) {
  saverSettings.objectCount = GetParam().objectCount;
  enableOnlyPattern(0);
  set_->reset();
  set_->initColors();
  set_->update();
  EXPECT_EQ(set_->pattern, -1);
  EXPECT_EQ(set_->endLive, 0);
  int waves = 1;
  for (int tick = 2; tick <= 300; ++tick) {
    const bool between = set_->patternActive == 0;
    set_->update();
    if (between) ++waves;
    ASSERT_EQ(set_->endLive, 0);
    ASSERT_EQ(set_->firstLive, 0);
  }
  EXPECT_GT(waves, 100);
  recording_gl::reset();
  set_->draw();
  EXPECT_EQ(recording_gl::countOf("glPushMatrix"), 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, NoObjects,
                         testing::Values(CountCase{"Zero", 0}, CountCase{"Negative", -7},
                                         CountCase{"Lowest", -32768}),
                         [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

class TooManyObjects : public OpenCase, public testing::WithParamInterface<CountCase> {};

// A count above the tables runs as 999 objects.
TEST_P(TooManyObjects, RunAsTheTablesFull) {
  saverSettings.objectCount = GetParam().objectCount;
  enableOnlyPattern(7);
  set_->reset();
  set_->initColors();
  int tick = 0;
  int mostLive = 0;
  while (set_->pattern != -1 && tick < 5000) {
    set_->update();
    ++tick;
    mostLive = std::max<int>(mostLive, set_->endLive);
  }
  EXPECT_EQ(mostLive, 999);
  EXPECT_EQ(tick, 999 + 40);
}

INSTANTIATE_TEST_SUITE_P(Counts, TooManyObjects,
                         testing::Values(CountCase{"OneMore", 1000}, CountCase{"Highest", 32767}),
                         [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

}  // namespace
