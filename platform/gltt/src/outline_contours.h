// A glyph outline flattened into closed polygons: the form the tessellator
// takes, and one that can be checked without a GL context.
#ifndef VORTALINE_GLTT_OUTLINE_CONTOURS_H
#define VORTALINE_GLTT_OUTLINE_CONTOURS_H

#include <ft2build.h>
#include FT_OUTLINE_H

#include <vector>

struct ContourPoint {
  double x;
  double y;
};

using Contour = std::vector<ContourPoint>;

struct GlyphContours {
  // Each contour is implicitly closed: its last point joins its first and
  // is never a repeat of it. Contours of fewer than three points are gone.
  std::vector<Contour> contours;
  // The outline's own fill rule: true for even-odd, false for non-zero.
  bool evenOdd = false;
};

// The curve tolerance, in output units, that glyphs are flattened with: a
// fifteenth of a pixel of the font's size keeps curves smooth when the saver
// scales labels up on screen.
constexpr double kCurveTolerance = 1.0 / 15.0;

// Flattens `outline`, scaling its coordinates by `scale`, so that no
// flattened curve strays further than `tolerance` (after scaling) from the
// true one. An outline FreeType cannot walk gives no contours.
GlyphContours outlineContours(const FT_Outline& outline, double scale,
                              double tolerance = kCurveTolerance);

#endif
