#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "reference_stars.h"
#include "saver/random.h"
#include "saver/star_field.h"

namespace {

// A seed whose first star starts at z = -1 (its fifth draw is 0 mod 40).
std::uint32_t seedOfStarAtMinusOne() {
  for (std::uint32_t seed = 1;; ++seed) {
    if (referenceStars(seed, 1)[0].z == -1.0f) return seed;
  }
}

TEST(StarFieldAdvance, AStarAtMinusOneReachesThreeThenJumpsToMinusForty) {
  seedRandom(seedOfStarAtMinusOne());
  auto field = std::make_unique<StarField>(1, 2.5f);
  ASSERT_EQ(-1.0f, field->starZ(0));
  std::vector<float> seen;
  for (int tick = 0; tick < 6; ++tick) {
    field->advance(1.0f);
    seen.push_back(field->starZ(0));
  }
  EXPECT_EQ((std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f, -40.0f, -39.0f}), seen);
}

// With the saver's step every star runs through the 44 depths -40..3 and is
// back where it began after 44 ticks; x and y never move.
TEST(StarFieldAdvance, EveryStarCyclesThroughFortyFourDepths) {
  const std::uint32_t seed = 4242;
  const auto start = referenceStars(seed, 60);
  seedRandom(seed);
  auto field = std::make_unique<StarField>(60, 2.5f);
  for (int tick = 1; tick <= 88; ++tick) {
    field->advance(1.0f);
    for (int i = 0; i < 60; ++i) {
      const int z0 = static_cast<int>(start[i].z);
      const float expected = static_cast<float>((z0 + 40 + tick) % 44 - 40);
      ASSERT_EQ(expected, field->starZ(i)) << "star " << i << " tick " << tick;
      ASSERT_EQ(start[i].x, field->starX(i));
      ASSERT_EQ(start[i].y, field->starY(i));
    }
  }
}

struct AdvanceCase {
  const char* name;
  float step;
  std::vector<float> zAfterEachCall;  // from a star at z = -1
};

void PrintTo(const AdvanceCase& c, std::ostream* out) { *out << c.name; }

class StarFieldStep : public testing::TestWithParam<AdvanceCase> {};

TEST_P(StarFieldStep, AddsTheStepAndWrapsOnceAtFour) {
  const AdvanceCase& c = GetParam();
  seedRandom(seedOfStarAtMinusOne());
  auto field = std::make_unique<StarField>(1, 2.5f);
  std::vector<float> seen;
  for (std::size_t i = 0; i < c.zAfterEachCall.size(); ++i) {
    field->advance(c.step);
    seen.push_back(field->starZ(0));
  }
  EXPECT_EQ(c.zAfterEachCall, seen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StarFieldStep,
    testing::Values(AdvanceCase{"two_and_a_half", 2.5f, {1.5f, -40.0f, -37.5f}},
                    AdvanceCase{"half", 0.5f, {-0.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f,
                                                3.5f, -40.0f}},
                    AdvanceCase{"exactly_to_four", 5.0f, {-40.0f, -35.0f}},
                    // A step past 48 leaves the star beyond 4: one correction only.
                    AdvanceCase{"fifty", 50.0f, {5.0f, 11.0f}},
                    AdvanceCase{"zero", 0.0f, {-1.0f, -1.0f}},
                    AdvanceCase{"backwards", -1.0f, {-2.0f, -3.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RotateCase {
  const char* name;
  std::vector<float> steps;  // applied from the constructed angle 0
  float angle;
};

void PrintTo(const RotateCase& c, std::ostream* out) { *out << c.name; }

class StarFieldRotate : public testing::TestWithParam<RotateCase> {};

TEST_P(StarFieldRotate, AddsTheStepAndWrapsOnce) {
  const RotateCase& c = GetParam();
  seedRandom(1);
  auto field = std::make_unique<StarField>(0, 2.5f);
  for (float step : c.steps) field->rotate(step);
  EXPECT_EQ(c.angle, field->angle());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StarFieldRotate,
    testing::Values(RotateCase{"four_from_zero", {4.0f}, 4.0f},
                    RotateCase{"landing_on_360_gives_0", {356.0f, 4.0f}, 0.0f},
                    RotateCase{"landing_on_0_gives_360", {4.0f, -4.0f}, 360.0f},
                    RotateCase{"zero_step_from_zero_gives_360", {0.0f}, 360.0f},
                    RotateCase{"past_360", {358.0f, 4.0f}, 2.0f},
                    RotateCase{"below_zero", {-10.0f}, 350.0f},
                    RotateCase{"one_correction_up", {400.0f}, 40.0f},
                    RotateCase{"one_correction_down", {-400.0f}, -40.0f},
                    RotateCase{"fractional", {1.5f, 1.5f}, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StarFieldRotate, TheSaversStepRunsFourToThreeFiftySixThenZero) {
  seedRandom(1);
  auto field = std::make_unique<StarField>(3, 2.5f);
  for (int call = 1; call <= 180; ++call) {
    field->rotate(4.0f);
    ASSERT_EQ(static_cast<float>((4 * call) % 360), field->angle()) << "call " << call;
  }
}

}  // namespace
