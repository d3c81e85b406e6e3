#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "outline_contours.h"

namespace {

// An FT_Outline over vectors the test owns: points with their FreeType
// tags (on-curve, conic or cubic control), split into contours.
class HandOutline {
 public:
  HandOutline& contour(std::vector<FT_Vector> points, std::vector<char> tags) {
    points_.insert(points_.end(), points.begin(), points.end());
    tags_.insert(tags_.end(), tags.begin(), tags.end());
    ends_.push_back(static_cast<short>(points_.size() - 1));
    return *this;
  }
  HandOutline& evenOdd() {
    flags_ |= FT_OUTLINE_EVEN_ODD_FILL;
    return *this;
  }
  const FT_Outline& outline() {
    outline_.n_contours = static_cast<short>(ends_.size());
    outline_.n_points = static_cast<short>(points_.size());
    outline_.points = points_.data();
    outline_.tags = tags_.data();
    outline_.contours = ends_.data();
    outline_.flags = flags_;
    return outline_;
  }

 private:
  std::vector<FT_Vector> points_;
  std::vector<char> tags_;
  std::vector<short> ends_;
  int flags_ = FT_OUTLINE_NONE;
  FT_Outline outline_{};
};

constexpr char kOn = FT_CURVE_TAG_ON;
constexpr char kConic = FT_CURVE_TAG_CONIC;
constexpr char kCubic = FT_CURVE_TAG_CUBIC;

double distanceToSegment(ContourPoint p, ContourPoint a, ContourPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far the true curve, sampled finely, strays from the closed polygon.
double deviation(const Contour& polygon, const std::function<ContourPoint(double)>& curve) {
  double worst = 0;
  for (int i = 0; i <= 2000; ++i) {
    const ContourPoint p = curve(i / 2000.0);
    double nearest = INFINITY;
    for (size_t j = 0; j < polygon.size(); ++j) {
      nearest = std::min(nearest,
                         distanceToSegment(p, polygon[j], polygon[(j + 1) % polygon.size()]));
    }
    worst = std::max(worst, nearest);
  }
  return worst;
}

TEST(OutlineContours, StraightContourKeepsItsCornersScaledAndClosesWithoutRepeat) {
  HandOutline square;
  square.contour({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {kOn, kOn, kOn, kOn});
  const GlyphContours glyph = outlineContours(square.outline(), 0.5);
  ASSERT_EQ(glyph.contours.size(), 1u);
  const Contour& c = glyph.contours[0];
  ASSERT_EQ(c.size(), 4u);
  const double expected[4][2] = {{0, 0}, {0, 50}, {50, 50}, {50, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(c[i].x, expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(c[i].y, expected[i][1]) << i;
  }
  EXPECT_FALSE(glyph.evenOdd);
}

TEST(OutlineContours, ContoursStaySeparateAndDegenerateOnesAreDropped) {
  HandOutline outline;
  outline.contour({{0, 0}, {0, 90}, {90, 90}, {90, 0}}, {kOn, kOn, kOn, kOn})
      .contour({{5, 5}, {5, 5}, {20, 20}}, {kOn, kOn, kOn})  // collapses to a line
      .contour({{10, 10}, {80, 10}, {80, 80}, {10, 80}}, {kOn, kOn, kOn, kOn});
  const GlyphContours glyph = outlineContours(outline.outline(), 1.0);
  ASSERT_EQ(glyph.contours.size(), 2u);
  EXPECT_EQ(glyph.contours[0].size(), 4u);
  EXPECT_EQ(glyph.contours[1].size(), 4u);
  EXPECT_DOUBLE_EQ(glyph.contours[1][0].x, 10.0);
}

TEST(OutlineContours, FillRuleFollowsTheOutlineFlag) {
  HandOutline plain, evenOdd;
  plain.contour({{0, 0}, {0, 10}, {10, 0}}, {kOn, kOn, kOn});
  evenOdd.contour({{0, 0}, {0, 10}, {10, 0}}, {kOn, kOn, kOn}).evenOdd();
  EXPECT_FALSE(outlineContours(plain.outline(), 1.0).evenOdd);
  EXPECT_TRUE(outlineContours(evenOdd.outline(), 1.0).evenOdd);
}

TEST(OutlineContours, EmptyOutlineGivesNoContours) {
  HandOutline empty;
  EXPECT_TRUE(outlineContours(empty.outline(), 1.0).contours.empty());
}

struct CurveCase {
  const char* name;
  double tolerance;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name << " within " << c.tolerance; }

class CurveFlattening : public testing::TestWithParam<CurveCase> {};

// A quadratic arc from (0,0) through control (0,1000) to (1000,1000),
// closed by a straight line back: big enough that flattening matters.
TEST_P(CurveFlattening, ConicStaysWithinTolerance) {
  const double tolerance = GetParam().tolerance;
  HandOutline arc;
  arc.contour({{0, 0}, {0, 1000}, {1000, 1000}}, {kOn, kConic, kOn});
  const GlyphContours glyph = outlineContours(arc.outline(), 0.01, tolerance);
  ASSERT_EQ(glyph.contours.size(), 1u);
  const Contour& c = glyph.contours[0];
  EXPECT_GT(c.size(), 3u);
  EXPECT_LE(deviation(c,
                      [](double t) {
                        const double u = 1 - t;
                        return ContourPoint{10 * t * t, 10 * (2 * u * t + t * t)};
                      }),
            tolerance);
}

// Cubic from (0,0) with controls (0,1000) and (1000,-1000) to (1000,0): an
// S bend, so both halves of the bound matter.
TEST_P(CurveFlattening, CubicStaysWithinTolerance) {
  const double tolerance = GetParam().tolerance;
  HandOutline bend;
  bend.contour({{0, 0}, {0, 1000}, {1000, -1000}, {1000, 0}}, {kOn, kCubic, kCubic, kOn});
  const GlyphContours glyph = outlineContours(bend.outline(), 0.01, tolerance);
  ASSERT_EQ(glyph.contours.size(), 1u);
  EXPECT_LE(deviation(glyph.contours[0],
                      [](double t) {
                        const double u = 1 - t;
                        return ContourPoint{10 * (3 * u * t * t + t * t * t),
                                            10 * (3 * u * u * t - 3 * u * t * t)};
                      }),
            tolerance);
}

INSTANTIATE_TEST_SUITE_P(Tolerances, CurveFlattening,
                         testing::Values(CurveCase{"coarse", 0.5}, CurveCase{"default", kCurveTolerance},
                                         CurveCase{"fine", 0.01}),
                         [](const testing::TestParamInfo<CurveCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(OutlineContours, FinerToleranceGivesMorePoints) {
  HandOutline arc;
  arc.contour({{0, 0}, {0, 1000}, {1000, 1000}}, {kOn, kConic, kOn});
  const size_t coarse = outlineContours(arc.outline(), 0.01, 0.5).contours[0].size();
  const size_t fine = outlineContours(arc.outline(), 0.01, 0.01).contours[0].size();
  EXPECT_GT(fine, coarse);
}

// Two conic controls in a row imply an on-curve point between them; the
// flattened contour must pass through it.
TEST(OutlineContours, ImpliedOnCurvePointBetweenConicsIsOnThePolygon) {
  HandOutline outline;
  outline.contour({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {kOn, kConic, kConic, kOn});
  const Contour c = outlineContours(outline.outline(), 1.0, 0.05).contours[0];
  const bool throughMidpoint = std::any_of(c.begin(), c.end(), [](ContourPoint p) {
    return std::abs(p.x - 50) < 1e-9 && std::abs(p.y - 100) < 1e-9;
  });
  EXPECT_TRUE(throughMidpoint);
}

}  // namespace
