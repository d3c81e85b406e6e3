#include "gltt.h"

#include "face_impl.h"
#include "font_impl.h"
#include "outline_contours.h"

namespace {

constexpr double kDotsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

// Scales font units to pixels of the font's size at 96 dpi.
double unitScale(FT_Face face, double pixelSize) {
  return face->units_per_EM > 0 ? pixelSize / face->units_per_EM : 0.0;
}

FT_Face openFace(FTFace* face) {
  return face != nullptr ? face->impl()->face : nullptr;
}

void releaseLists(GLTTFont::Impl& impl) {
  if (impl.listBase != 0) glDeleteLists(impl.listBase, GLTTFont::Impl::kCharacterCodes);
  impl.listBase = 0;
  impl.built.fill(false);
  impl.glyphIndex.fill(0);
  impl.tessellator.reset();
}

// Compiles the list of one character code: its filled glyph, then the move
// to the next character's origin. Outlines are loaded unscaled and scaled
// here, so the font keeps its exact 96-dpi size rather than the whole pixel
// sizes TrueType scaling may round to.
void buildList(GLTTFont::Impl& impl, FT_Face face, unsigned char code) {
  const FT_UInt index = FT_Get_Char_Index(face, code);
  const double scale = unitScale(face, impl.pixelSize);
  glNewList(impl.listBase + code, GL_COMPILE);
  if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0) {
    const FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      impl.tessellator->fill(outlineContours(slot->outline, scale));
    }
    const double advance = slot->advance.x * scale;
    if (advance != 0) glTranslated(advance, 0.0, 0.0);
  }
  glEndList();
  impl.built[code] = true;
  impl.glyphIndex[code] = index;
}

}  // namespace

GLTTFont::GLTTFont(FTFace* face) : face_(face), impl_(new Impl) {}

GLTTFont::~GLTTFont() {
  releaseLists(*impl_);
  delete impl_;
}

int GLTTFont::create(int pointSize) {
  releaseLists(*impl_);
  if (pointSize <= 0 || openFace(face_) == nullptr) return 0;
  auto tessellator = std::make_unique<GlyphTessellator>();
  const GLuint base = glGenLists(Impl::kCharacterCodes);
  if (base == 0) return 0;
  impl_->listBase = base;
  impl_->pixelSize = pointSize * kDotsPerInch / kPointsPerInch;
  impl_->tessellator = std::move(tessellator);
  return 1;
}

void GLTTFont::output(const char* text) {
  if (text == nullptr || *text == '\0' || impl_->listBase == 0) return;
  FT_Face face = openFace(face_);
  const bool kerning = face != nullptr && FT_HAS_KERNING(face);
  // Each list moves the matrix on by its advance; the whole string is
  // bracketed so the caller gets its matrix back.
  glPushMatrix();
  FT_UInt previous = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    const auto code = static_cast<unsigned char>(*p);
    if (!impl_->built[code]) {
      if (face == nullptr) {  // closed since: nothing new can be built
        previous = 0;
        continue;
      }
      buildList(*impl_, face, code);
    }
    const FT_UInt index = impl_->glyphIndex[code];
    FT_Vector delta{0, 0};
    if (kerning && previous != 0 && index != 0 &&
        FT_Get_Kerning(face, previous, index, FT_KERNING_UNSCALED, &delta) == 0 && delta.x != 0) {
      glTranslated(delta.x * unitScale(face, impl_->pixelSize), 0.0, 0.0);
    }
    glCallList(impl_->listBase + code);
    previous = index;
  }
  glPopMatrix();
}
