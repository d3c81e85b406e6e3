#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "reference_stars.h"
#include "saver/random.h"
#include "saver/star_field.h"

namespace {

std::unique_ptr<StarField> seededField(std::uint32_t seed, std::int32_t count) {
  seedRandom(seed);
  return std::make_unique<StarField>(count, 2.5f);
}

// The first ten draws after seed 1 are 16838, 5758, 10113, 17515, 31051,
// 5627, 23010, 7419, 16212, 4086.
TEST(StarFieldConstruction, SeedOnePlacesTheFirstTwoStarsFromTheFirstTenDraws) {
  auto field = seededField(1, 2);
  ASSERT_EQ(2, field->count());
  EXPECT_EQ(8.39f, field->starX(0));   // 16838 mod 2000 = 838; 5758 even
  EXPECT_EQ(-1.14f, field->starY(0));  // 10113 mod 2000 = 113; 17515 odd
  EXPECT_EQ(-12.0f, field->starZ(0));  // 31051 mod 40 = 11
  EXPECT_EQ(16.28f, field->starX(1));  // 5627 mod 2000 = 1627; 23010 even
  EXPECT_EQ(14.2f, field->starY(1));   // 7419 mod 2000 = 1419; 16212 even
  EXPECT_EQ(-7.0f, field->starZ(1));   // 4086 mod 40 = 6
  EXPECT_EQ(2.5f, field->streakLength());
  EXPECT_EQ(0.0f, field->angle());
}

struct PlacementCase {
  const char* name;
  std::uint32_t seed;
  std::int32_t count;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class StarPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(StarPlacement, EveryStarTakesTheNextFiveDrawsInOrder) {
  const PlacementCase& c = GetParam();
  auto field = seededField(c.seed, c.count);
  const auto expected = referenceStars(c.seed, c.count);
  ASSERT_EQ(c.count, field->count());
  for (std::int32_t i = 0; i < c.count; ++i) {
    EXPECT_EQ(expected[i].x, field->starX(i)) << "star " << i;
    EXPECT_EQ(expected[i].y, field->starY(i)) << "star " << i;
    EXPECT_EQ(expected[i].z, field->starZ(i)) << "star " << i;
  }
}

TEST_P(StarPlacement, TheNextDrawFollowsExactlyFivePerStar) {
  const PlacementCase& c = GetParam();
  auto field = seededField(c.seed, c.count);
  ReferenceRandom reference(c.seed);
  for (std::int32_t i = 0; i < 5 * c.count; ++i) reference.next();
  EXPECT_EQ(reference.next(), drawRandom());
}

INSTANTIATE_TEST_SUITE_P(Seeds, StarPlacement,
                         testing::Values(PlacementCase{"seed_1_one_star", 1, 1},
                                         PlacementCase{"seed_12345_three_hundred", 12345, 300},
                                         PlacementCase{"seed_deadbeef_full", 0xDEADBEEFu,
                                                       kMaxStars}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StarFieldConstruction, CoordinatesStayWithinTheirRanges) {
  auto field = seededField(20261221, kMaxStars);
  for (std::int32_t i = 0; i < field->count(); ++i) {
    for (float v : {field->starX(i), field->starY(i)}) {
      const double hundredths = std::fabs(v) * 100.0;
      EXPECT_NEAR(std::round(hundredths), hundredths, 1e-3) << "star " << i;
      EXPECT_GE(std::fabs(v), 0.01f) << "star " << i;
      EXPECT_LE(std::fabs(v), 20.0f) << "star " << i;
    }
    const float z = field->starZ(i);
    EXPECT_EQ(std::floor(z), z) << "star " << i;
    EXPECT_GE(z, -40.0f) << "star " << i;
    EXPECT_LE(z, -1.0f) << "star " << i;
  }
}

struct EmptyCase {
  const char* name;
  std::int32_t count;
};

void PrintTo(const EmptyCase& c, std::ostream* out) { *out << c.name; }

class EmptyStarField : public testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyStarField, TakesNoDrawsAndHoldsNoStars) {
  auto field = seededField(777, GetParam().count);
  EXPECT_EQ(0, field->count());
  EXPECT_EQ(ReferenceRandom(777).next(), drawRandom());
}

TEST_P(EmptyStarField, StillTurns) {
  auto field = seededField(777, GetParam().count);
  field->rotate(4.0f);
  field->advance(1.0f);
  EXPECT_EQ(4.0f, field->angle());
}

INSTANTIATE_TEST_SUITE_P(Counts, EmptyStarField,
                         testing::Values(EmptyCase{"zero", 0}, EmptyCase{"minus_one", -1},
                                         EmptyCase{"most_negative", INT32_MIN}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tables hold kMaxStars; a larger setting is held to that many, and the
// draws stop there too.
TEST(StarFieldConstruction, ACountAboveTheCapacityPlacesTheFullTable) {
  for (std::int32_t count : {kMaxStars + 1, 20000, INT32_MAX}) {
    auto field = seededField(99, count);
    EXPECT_EQ(kMaxStars, field->count()) << count;
    const auto expected = referenceStars(99, kMaxStars);
    EXPECT_EQ(expected.back().x, field->starX(kMaxStars - 1)) << count;
    EXPECT_EQ(expected.back().z, field->starZ(kMaxStars - 1)) << count;
    ReferenceRandom reference(99);
    for (std::int32_t i = 0; i < 5 * kMaxStars; ++i) reference.next();
    EXPECT_EQ(reference.next(), drawRandom()) << count;
  }
}

}  // namespace
