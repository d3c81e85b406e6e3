#include "glyph_tessellator.h"

#include <GL/gl.h>

struct TessCallbacks {
  static void GLAPIENTRY begin(GLenum mode) { glBegin(mode); }
  static void GLAPIENTRY vertex(void* data) { glVertex3dv(static_cast<const GLdouble*>(data)); }
  static void GLAPIENTRY end() { glEnd(); }

  // Where contours cross, GLU needs a new vertex; glyphs only carry
  // positions, so the weights are not needed.
  static void GLAPIENTRY combine(GLdouble coords[3], void* /*vertexData*/[4], GLfloat /*weight*/[4],
                                 void** outData, void* polygonData) {
    auto* self = static_cast<GlyphTessellator*>(polygonData);
    self->combined_.push_back({coords[0], coords[1], coords[2]});
    *outData = self->combined_.back().data();
  }

  static void GLAPIENTRY error(GLenum /*code*/, void* polygonData) {
    static_cast<GlyphTessellator*>(polygonData)->failed_ = true;
  }
};

namespace {

template <typename F>
_GLUfuncptr callback(F f) {
  return reinterpret_cast<_GLUfuncptr>(f);
}

}  // namespace

GlyphTessellator::GlyphTessellator() : tess_(gluNewTess()) {
  if (tess_ == nullptr) return;
  gluTessCallback(tess_, GLU_TESS_BEGIN, callback(&TessCallbacks::begin));
  gluTessCallback(tess_, GLU_TESS_VERTEX, callback(&TessCallbacks::vertex));
  gluTessCallback(tess_, GLU_TESS_END, callback(&TessCallbacks::end));
  gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, callback(&TessCallbacks::combine));
  gluTessCallback(tess_, GLU_TESS_ERROR_DATA, callback(&TessCallbacks::error));
  // Every glyph lies in the z = 0 plane facing the viewer; saying so spares
  // GLU guessing a normal from possibly degenerate contours.
  gluTessNormal(tess_, 0.0, 0.0, 1.0);
}

GlyphTessellator::~GlyphTessellator() {
  if (tess_ != nullptr) gluDeleteTess(tess_);
}

bool GlyphTessellator::fill(const GlyphContours& glyph) {
  if (tess_ == nullptr) return false;
  // All vertex storage is laid out before tessellation starts: GLU keeps
  // the pointers until the polygon ends.
  vertices_.clear();
  combined_.clear();
  failed_ = false;
  for (const Contour& contour : glyph.contours) {
    for (const ContourPoint& p : contour) vertices_.push_back({p.x, p.y, 0.0});
  }
  if (vertices_.empty()) return true;

  gluTessProperty(tess_, GLU_TESS_WINDING_RULE,
                  glyph.evenOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
  gluTessBeginPolygon(tess_, this);
  size_t next = 0;
  for (const Contour& contour : glyph.contours) {
    gluTessBeginContour(tess_);
    for (size_t i = 0; i < contour.size(); ++i, ++next) {
      gluTessVertex(tess_, vertices_[next].data(), vertices_[next].data());
    }
    gluTessEndContour(tess_);
  }
  gluTessEndPolygon(tess_);
  return !failed_;
}
