// Fills flattened glyph contours through the GLU tessellator, issuing the
// triangles as immediate-mode GL (so into a display list being compiled).
#ifndef VORTALINE_GLTT_GLYPH_TESSELLATOR_H
#define VORTALINE_GLTT_GLYPH_TESSELLATOR_H

#include <GL/glu.h>

#include <array>
#include <deque>
#include <vector>

#include "outline_contours.h"

class GlyphTessellator {
 public:
  GlyphTessellator();
  ~GlyphTessellator();
  GlyphTessellator(const GlyphTessellator&) = delete;
  GlyphTessellator& operator=(const GlyphTessellator&) = delete;

  // Emits the filled glyph in the plane z = 0, with the contours' own fill
  // rule. False when the tessellator is missing or reported an error; what
  // it emitted up to then stays emitted.
  bool fill(const GlyphContours& glyph);

 private:
  friend struct TessCallbacks;
  GLUtesselator* tess_;
  std::vector<std::array<GLdouble, 3>> vertices_;
  std::deque<std::array<GLdouble, 3>> combined_;  // stable addresses for GLU
  bool failed_ = false;
};

#endif
