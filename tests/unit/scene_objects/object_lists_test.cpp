#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "scene_objects_support.h"

namespace {

using scene_objects_test::SettingsGuard;

struct TypeListCase {
  std::string name;
  std::array<std::int16_t, 8> flags;  // showSquares .. showCubes
  std::vector<std::int16_t> expected;
};

void PrintTo(const TypeListCase& c, std::ostream* os) { *os << c.name; }

class TypeList : public testing::TestWithParam<TypeListCase> {
  SettingsGuard guard_;
};

TEST_P(TypeList, HoldsTheEnabledCodesInAscendingOrder) {
  std::int16_t* flags[] = {&saverSettings.showSquares, &saverSettings.showTriangles,
                           &saverSettings.showDonuts,  &saverSettings.showLetters,
                           &saverSettings.showNumbers, &saverSettings.showSpheres,
                           &saverSettings.showCones,   &saverSettings.showCubes};
  for (int t = 0; t < 8; ++t) *flags[t] = GetParam().flags[t];
  typeCount = 5;  // whatever an earlier build left
  buildObjectTypeList();
  ASSERT_EQ(typeCount, static_cast<std::int16_t>(GetParam().expected.size()));
  for (int i = 0; i < typeCount; ++i) EXPECT_EQ(typeList[i], GetParam().expected[i]) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, TypeList,
    testing::Values(TypeListCase{"CubesOnly", {0, 0, 0, 0, 0, 0, 0, 1}, {8}},
                    TypeListCase{"AllEight", {1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8}},
                    TypeListCase{"NoneEnabled", {0, 0, 0, 0, 0, 0, 0, 0}, {}},
                    TypeListCase{"LettersAndCones", {0, 0, 0, 1, 0, 0, 1, 0}, {4, 7}},
                    TypeListCase{"OnlyExactlyOneCounts", {2, -1, 1, 0, 0, 0, 0, 1}, {3, 8}}),
    [](const testing::TestParamInfo<TypeListCase>& info) { return info.param.name; });

struct MovementListCase {
  std::string name;
  std::array<std::int16_t, 9> flags;  // moveClover .. moveBounceSwirl2
  std::vector<std::int16_t> expected;
};

void PrintTo(const MovementListCase& c, std::ostream* os) { *os << c.name; }

class MovementList : public testing::TestWithParam<MovementListCase> {
  SettingsGuard guard_;
};

TEST_P(MovementList, HoldsTheEnabledPatternsInAscendingOrder) {
  std::int16_t* flags[] = {&saverSettings.moveClover,      &saverSettings.moveSwirl,
                           &saverSettings.moveBounce,      &saverSettings.moveBounceSwirl,
                           &saverSettings.moveRotateLarge, &saverSettings.moveRotateSmall,
                           &saverSettings.moveWarp,        &saverSettings.moveTSpin,
                           &saverSettings.moveBounceSwirl2};
  for (int p = 0; p < 9; ++p) *flags[p] = GetParam().flags[p];
  movementCount = 7;
  buildMovementList();
  ASSERT_EQ(movementCount, static_cast<std::int16_t>(GetParam().expected.size()));
  for (int i = 0; i < movementCount; ++i) EXPECT_EQ(movementList[i], GetParam().expected[i]) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, MovementList,
    testing::Values(MovementListCase{"Defaults", {0, 0, 0, 1, 0, 0, 1, 1, 1}, {3, 6, 7, 8}},
                    MovementListCase{"AllNine", {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                    MovementListCase{"NoneEnabled", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
                    MovementListCase{"FlagTwoCountsAsOff", {2, 1, 0, 0, 0, 0, 0, 0, 2}, {1}}),
    [](const testing::TestParamInfo<MovementListCase>& info) { return info.param.name; });

TEST(ObjectSetDefaults, DefaultSettingsGiveCubesAndFourPatterns) {
  SettingsGuard guard;
  buildObjectTypeList();
  buildMovementList();
  EXPECT_EQ(typeCount, 1);
  EXPECT_EQ(typeList[0], static_cast<std::int16_t>(ObjectType::Cube));
  EXPECT_EQ(movementCount, 4);
}

}  // namespace
