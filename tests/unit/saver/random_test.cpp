#include <gtest/gtest.h>

#include "saver/random.h"

namespace {

struct RandomCase {
  std::uint32_t seed;
  std::vector<int> firstDraws;
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << "seed " << c.seed; }

class Random : public testing::TestWithParam<RandomCase> {};

// Values worked out from the formula by hand, independently of the code.
TEST_P(Random, FollowsTheClassicFormula) {
  seedRandom(GetParam().seed);
  for (int expected : GetParam().firstDraws) EXPECT_EQ(drawRandom(), expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Random,
                         testing::Values(RandomCase{1, {16838, 5758, 10113, 17515}},
                                         RandomCase{0, {0, 21468, 9988}},
                                         RandomCase{42, {19081, 17033, 15269}}));

TEST(RandomRange, StaysWithin0And32767) {
  seedRandom(123456789u);
  for (int i = 0; i < 100000; ++i) {
    int value = drawRandom();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 32767);
  }
}

}  // namespace
