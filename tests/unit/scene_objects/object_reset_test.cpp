#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "scene_objects_support.h"

namespace {

using scene_objects_test::generatorAt;
using scene_objects_test::makeSet;
using scene_objects_test::ReferenceRandom;
using scene_objects_test::SettingsGuard;

constexpr char kDigitLabels[] = "0123456789";
constexpr char kLetterLabels[] = "ABCDEFGHIJLMNOPQRSTUVWXYZ";

struct ResetCase {
  std::string name;
  std::uint32_t seed;
  std::array<std::int16_t, 8> typeFlags;  // showSquares .. showCubes
  std::vector<std::int16_t> enabledTypes;
  std::int16_t objectCount;
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

void applyTypeFlags(const std::array<std::int16_t, 8>& values) {
  std::int16_t* flags[] = {&saverSettings.showSquares, &saverSettings.showTriangles,
                           &saverSettings.showDonuts,  &saverSettings.showLetters,
                           &saverSettings.showNumbers, &saverSettings.showSpheres,
                           &saverSettings.showCones,   &saverSettings.showCubes};
  for (int t = 0; t < 8; ++t) *flags[t] = values[t];
}

class Reset : public testing::TestWithParam<ResetCase> {
  SettingsGuard guard_;
};

// Each object takes angle x, y, z and a type draw, and a label draw when it
// is a Letter or a Number; the whole sequence is replayed here by hand.
TEST_P(Reset, GivesEveryObjectItsDrawsInOrder) {
  const ResetCase& c = GetParam();
  applyTypeFlags(c.typeFlags);
  saverSettings.objectCount = c.objectCount;
  auto set = makeSet();
  set->emitterX = 3.0f;
  set->emitterAngle = 40.0f;
  set->firstLive = 4;
  set->endLive = 9;
  set->dropToggle = 1;

  seedRandom(c.seed);
  set->reset();

  EXPECT_EQ(set->emitterX, 0.0f);
  EXPECT_EQ(set->emitterY, 0.0f);
  EXPECT_EQ(set->emitterZ, -35.0f);
  EXPECT_EQ(set->emitterAngle, 0.0f);
  EXPECT_EQ(set->firstLive, 0);
  EXPECT_EQ(set->endLive, 0);
  EXPECT_EQ(set->dropToggle, 0);

  ReferenceRandom ref(c.seed);
  const int used = c.objectCount < 999 ? c.objectCount : 999;
  for (int i = 0; i < used; ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    EXPECT_EQ(set->objectX[i], 0.0f);
    EXPECT_EQ(set->objectY[i], 0.0f);
    EXPECT_EQ(set->objectZ[i], -100.0f);
    EXPECT_EQ(set->objectAngleX[i], static_cast<float>(ref.next() % 360));
    EXPECT_EQ(set->objectAngleY[i], static_cast<float>(ref.next() % 360));
    EXPECT_EQ(set->objectAngleZ[i], static_cast<float>(ref.next() % 360));
    const int typeDraw = ref.next();
    const std::int16_t type =
        c.enabledTypes.empty() ? 0 : c.enabledTypes[typeDraw % c.enabledTypes.size()];
    ASSERT_EQ(set->objectType[i], type);
    EXPECT_EQ(set->objectLabel[i][1], '\0');
    if (type == 5) {
      EXPECT_EQ(set->objectLabel[i][0], kDigitLabels[ref.next() % 10]);
    } else if (type == 4) {
      EXPECT_EQ(set->objectLabel[i][0], kLetterLabels[ref.next() % 25]);
    }
  }
  EXPECT_TRUE(generatorAt(ref)) << "reset made a different number of draws";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Reset,
    testing::Values(ResetCase{"DefaultCubes", 7, {0, 0, 0, 0, 0, 0, 0, 1}, {8}, 70},
                    ResetCase{"AllTypes", 12345, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8}, 200},
                    ResetCase{"LettersOnly", 99, {0, 0, 0, 1, 0, 0, 0, 0}, {4}, 60},
                    ResetCase{"NumbersAndSquares", 4242, {1, 0, 0, 0, 1, 0, 0, 0}, {1, 5}, 60},
                    ResetCase{"OneObject", 3, {0, 0, 0, 0, 0, 1, 1, 0}, {6, 7}, 1},
                    ResetCase{"FullTables", 5, {0, 1, 0, 1, 0, 0, 0, 0}, {2, 4}, 999},
                    ResetCase{"CountAboveTheTables", 5, {0, 1, 0, 1, 0, 0, 0, 0}, {2, 4}, 1500},
                    ResetCase{"NoTypeKeepsItsDraws", 77, {0, 0, 0, 0, 0, 0, 0, 0}, {}, 30},
                    ResetCase{"ZeroObjects", 8, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8}, 0},
                    ResetCase{"NegativeCount", 8, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8}, -4}),
    [](const testing::TestParamInfo<ResetCase>& info) { return info.param.name; });

// Seed 1 gives 16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212,
// 4086: worked out on paper.
TEST(ResetByHand, SeedOneWithAllTypes) {
  SettingsGuard guard;
  applyTypeFlags({1, 1, 1, 1, 1, 1, 1, 1});
  saverSettings.objectCount = 2;
  auto set = makeSet();
  seedRandom(1);
  set->reset();
  EXPECT_EQ(set->objectAngleX[0], 278.0f);
  EXPECT_EQ(set->objectAngleY[0], 358.0f);
  EXPECT_EQ(set->objectAngleZ[0], 33.0f);
  EXPECT_EQ(set->objectType[0], 4);  // 17515 % 8 = 3: Letter
  EXPECT_STREQ(set->objectLabel[0], "B");  // 31051 % 25 = 1
  EXPECT_EQ(set->objectAngleX[1], 227.0f);
  EXPECT_EQ(set->objectAngleY[1], 330.0f);
  EXPECT_EQ(set->objectAngleZ[1], 219.0f);
  EXPECT_EQ(set->objectType[1], 5);  // 16212 % 8 = 4: Number
  EXPECT_STREQ(set->objectLabel[1], "6");  // 4086 % 10
}

TEST(ResetByHand, LeavesThePatternStateAlone) {
  SettingsGuard guard;
  auto set = makeSet();
  set->patternActive = 1;
  set->pattern = 5;
  set->dirX = -1;
  set->dirY = -1;
  set->reset();
  EXPECT_EQ(set->patternActive, 1);
  EXPECT_EQ(set->pattern, 5);
  EXPECT_EQ(set->dirX, -1);
  EXPECT_EQ(set->dirY, -1);
}

TEST(ResetByHand, LeavesALabelOfOtherTypesAsItWas) {
  SettingsGuard guard;
  saverSettings.objectCount = 3;
  auto set = makeSet();
  set->objectLabel[1][0] = 'Q';
  set->reset();
  EXPECT_EQ(set->objectType[1], 8);
  EXPECT_EQ(set->objectLabel[1][0], 'Q');
}

TEST(Construction, PutsTheEmitterAtItsStartAndTheGlobalStartsThatWay) {
  auto set = makeSet();
  for (const ObjectSet* s : {static_cast<const ObjectSet*>(set.get()), static_cast<const ObjectSet*>(&objectSet)}) {
    EXPECT_EQ(s->emitterX, 0.0f);
    EXPECT_EQ(s->emitterY, 0.0f);
    EXPECT_EQ(s->emitterZ, -35.0f);
    EXPECT_EQ(s->emitterAngle, 0.0f);
    EXPECT_EQ(s->emitterColor[0], 0.8f);
    EXPECT_EQ(s->emitterColor[1], 0.8f);
    EXPECT_EQ(s->emitterColor[2], 0.8f);
    EXPECT_EQ(s->emitterColor[3], 1.0f);
    EXPECT_EQ(s->firstLive, 0);
    EXPECT_EQ(s->endLive, 0);
    EXPECT_EQ(s->dropToggle, 0);
    EXPECT_EQ(s->patternActive, 0);
  }
}

}  // namespace
