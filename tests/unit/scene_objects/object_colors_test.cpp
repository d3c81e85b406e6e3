#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "scene_objects_support.h"

namespace {

using scene_objects_test::generatorAt;
using scene_objects_test::makeSet;
using scene_objects_test::ReferenceRandom;
using scene_objects_test::SettingsGuard;

float colorValue(int draw) { return static_cast<float>((draw % 100 + 1) * 0.01); }
std::int16_t sign(int draw) { return draw % 2 == 0 ? -1 : 1; }

struct ColorCase {
  std::string name;
  std::uint32_t seed;
  std::int16_t colorMode;
  std::int16_t colorCycling;
  std::int16_t objectCount;
};

void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }

class InitColors : public testing::TestWithParam<ColorCase> {
  SettingsGuard guard_;
};

// The nine leading draws, then three per object in random mode; worked out
// here from the formulas, channel by channel.
TEST_P(InitColors, ColoursEveryObjectFromItsDraws) {
  const ColorCase& c = GetParam();
  saverSettings.colorMode = c.colorMode;
  saverSettings.colorCycling = c.colorCycling;
  saverSettings.objectCount = c.objectCount;
  auto set = makeSet();
  seedRandom(c.seed);
  set->initColors();

  ReferenceRandom ref(c.seed);
  float running[3];
  int direction[3];
  std::int16_t signs[3];
  for (float& v : running) v = colorValue(ref.next());
  for (int& d : direction) d = ref.next() % 3;
  for (std::int16_t& s : signs) s = sign(ref.next());

  const int used = c.objectCount < 999 ? c.objectCount : 999;
  for (int i = 0; i < used; ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    float expected[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (c.colorMode == 402) {
      for (int k = 0; k < 3; ++k) expected[k] = colorValue(ref.next());
      expected[3] = 0.5f;
    } else if (c.colorMode == 403) {
      for (int k = 0; k < 3; ++k) {
        if (direction[k] == 0) {
          running[k] -= 0.05f;
          if (running[k] <= 0.0f) running[k] = 0.0f, direction[k] = 2;
        } else if (direction[k] == 2) {
          running[k] += 0.05f;
          if (running[k] >= 1.0f) running[k] = 1.0f, direction[k] = 0;
        }
        expected[k] = running[k];
      }
      expected[3] = 0.5f;
    }
    for (int k = 0; k < 4; ++k) EXPECT_EQ(set->objectColor[i][k], expected[k]) << "channel " << k;
    const std::int16_t noSign = 0;
    EXPECT_EQ(set->cycleDirR[i], c.colorCycling == 1 ? signs[0] : noSign);
    EXPECT_EQ(set->cycleDirG[i], c.colorCycling == 1 ? signs[1] : noSign);
    EXPECT_EQ(set->cycleDirB[i], c.colorCycling == 1 ? signs[2] : noSign);
  }
  EXPECT_TRUE(generatorAt(ref)) << "initColors made a different number of draws";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InitColors,
    testing::Values(ColorCase{"RandomCycling", 11, 402, 1, 70}, ColorCase{"RandomSteady", 12, 402, 0, 40},
                    ColorCase{"BlendCycling", 13, 403, 1, 120}, ColorCase{"BlendSteady", 14, 403, 0, 300},
                    ColorCase{"OtherModeKeepsColours", 15, 400, 1, 20},
                    ColorCase{"ZeroObjectsStillDrawNine", 16, 402, 1, 0},
                    ColorCase{"CountAboveTheTables", 17, 402, 1, 2000}),
    [](const testing::TestParamInfo<ColorCase>& info) { return info.param.name; });

// The first seed whose red start value and red direction pass the test.
std::uint32_t findSeed(const std::function<bool(int red, int redDirection)>& wanted) {
  for (std::uint32_t seed = 1;; ++seed) {
    ReferenceRandom ref(seed);
    const int red = ref.next() % 100 + 1;
    ref.skip(2);
    if (wanted(red, ref.next() % 3)) return seed;
  }
}

struct BlendEdgeCase {
  std::string name;
  int startPercent;
  int direction;
  float object0, object1, object2;
};

void PrintTo(const BlendEdgeCase& c, std::ostream* os) { *os << c.name; }

class BlendEdges : public testing::TestWithParam<BlendEdgeCase> {
  SettingsGuard guard_;
};

TEST_P(BlendEdges, RedBouncesBetweenZeroAndOne) {
  const BlendEdgeCase& c = GetParam();
  const std::uint32_t seed =
      findSeed([&](int red, int dir) { return red == c.startPercent && dir == c.direction; });
  saverSettings.objectCount = 3;
  auto set = makeSet();
  seedRandom(seed);
  set->initColors();
  EXPECT_FLOAT_EQ(set->objectColor[0][0], c.object0);
  EXPECT_FLOAT_EQ(set->objectColor[1][0], c.object1);
  EXPECT_FLOAT_EQ(set->objectColor[2][0], c.object2);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, BlendEdges,
    testing::Values(BlendEdgeCase{"FallingAt003HitsZeroThenRises", 3, 0, 0.0f, 0.05f, 0.10f},
                    BlendEdgeCase{"RisingAt098HitsOneThenFalls", 98, 2, 1.0f, 0.95f, 0.90f},
                    // Landing exactly on a bound turns the channel at once.
                    BlendEdgeCase{"FallingAt005LandsOnZeroThenRises", 5, 0, 0.0f, 0.05f, 0.10f},
                    BlendEdgeCase{"RisingAt095LandsOnOneThenFalls", 95, 2, 1.0f, 0.95f, 0.90f},
                    BlendEdgeCase{"ObjectZeroCarriesOneStep", 50, 0, 0.45f, 0.40f, 0.35f},
                    BlendEdgeCase{"ConstantChannelIsTheSameForAll", 37, 1, 0.37f, 0.37f, 0.37f}),
    [](const testing::TestParamInfo<BlendEdgeCase>& info) { return info.param.name; });

TEST(InitColorsSigns, EveryObjectGetsTheSameThreeSigns) {
  SettingsGuard guard;
  auto set = makeSet();
  seedRandom(2024);
  set->initColors();
  for (int i = 1; i < saverSettings.objectCount; ++i) {
    EXPECT_EQ(set->cycleDirR[i], set->cycleDirR[0]);
    EXPECT_EQ(set->cycleDirG[i], set->cycleDirG[0]);
    EXPECT_EQ(set->cycleDirB[i], set->cycleDirB[0]);
  }
  EXPECT_NE(set->cycleDirR[0], 0);
}

}  // namespace
