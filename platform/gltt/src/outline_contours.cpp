#include "outline_contours.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this a curve gains nothing visible; it also bounds the work a
// malformed outline with huge control points can cause.
constexpr int kMaxCurveSegments = 64;

struct Walker {
  GlyphContours* result;
  double scale;
  double tolerance;
  ContourPoint current{0, 0};

  ContourPoint point(const FT_Vector* v) const { return {v->x * scale, v->y * scale}; }

  void add(ContourPoint p) {
    Contour& contour = result->contours.back();
    if (!contour.empty() && contour.back().x == p.x && contour.back().y == p.y) return;
    contour.push_back(p);
  }

  // Uniform steps are enough: a segment of parameter length h strays at
  // most |B''| h^2 / 8 from its curve, and B'' is bounded by the control
  // points' second differences.
  int segmentsFor(double secondDifference, double factor) const {
    const double needed = std::sqrt(factor * secondDifference / tolerance);
    if (!(needed >= 1.0)) return 1;
    return std::min(kMaxCurveSegments, static_cast<int>(std::ceil(needed)));
  }
};

double length(double x, double y) { return std::hypot(x, y); }

void finishContour(GlyphContours& result) {
  if (result.contours.empty()) return;
  Contour& contour = result.contours.back();
  if (contour.size() > 1 && contour.back().x == contour.front().x &&
      contour.back().y == contour.front().y) {
    contour.pop_back();
  }
  if (contour.size() < 3) result.contours.pop_back();
}

int moveTo(const FT_Vector* to, void* user) {
  Walker& w = *static_cast<Walker*>(user);
  finishContour(*w.result);
  w.result->contours.emplace_back();
  w.current = w.point(to);
  w.add(w.current);
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  Walker& w = *static_cast<Walker*>(user);
  w.current = w.point(to);
  w.add(w.current);
  return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  Walker& w = *static_cast<Walker*>(user);
  const ContourPoint p0 = w.current, p1 = w.point(control), p2 = w.point(to);
  // |B''| = 2 |p0 - 2 p1 + p2|, so the error is |d| h^2 / 4.
  const int n = w.segmentsFor(length(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y), 0.25);
  for (int i = 1; i < n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    w.add({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
           u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  w.current = p2;
  w.add(p2);
  return 0;
}

int cubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
  Walker& w = *static_cast<Walker*>(user);
  const ContourPoint p0 = w.current, p1 = w.point(control1), p2 = w.point(control2),
                     p3 = w.point(to);
  // |B''| <= 6 max(|p0 - 2 p1 + p2|, |p1 - 2 p2 + p3|), so the error is at
  // most 3/4 of that maximum times h^2.
  const double d = std::max(length(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                            length(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
  const int n = w.segmentsFor(d, 0.75);
  for (int i = 1; i < n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
    w.add({a * p0.x + b * p1.x + c * p2.x + e * p3.x, a * p0.y + b * p1.y + c * p2.y + e * p3.y});
  }
  w.current = p3;
  w.add(p3);
  return 0;
}

}  // namespace

GlyphContours outlineContours(const FT_Outline& outline, double scale, double tolerance) {
  GlyphContours result;
  result.evenOdd = (outline.flags & FT_OUTLINE_EVEN_ODD_FILL) != 0;
  if (outline.n_contours <= 0 || outline.n_points <= 0) return result;

  Walker walker{&result, scale, tolerance > 0 ? tolerance : kCurveTolerance};
  FT_Outline_Funcs funcs{};
  funcs.move_to = moveTo;
  funcs.line_to = lineTo;
  funcs.conic_to = conicTo;
  funcs.cubic_to = cubicTo;
  funcs.shift = 0;
  funcs.delta = 0;
  if (FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &funcs, &walker) != 0) {
    result.contours.clear();
    return result;
  }
  finishContour(result);
  return result;
}
