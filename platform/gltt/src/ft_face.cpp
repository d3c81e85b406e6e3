#include <cstring>
#include <string>

#include "face_impl.h"
#include "ft_engine.h"
#include "host_path.h"

#include FT_FONT_FORMATS_H

FTFace::FTFace(FTEngine* engine)
    : engine_(engine != nullptr ? engine : FTEngine::defaultEngine()), impl_(new Impl) {}

FTFace::~FTFace() {
  close();
  delete impl_;
}

namespace {

// Glyph outlines are only drawn from scalable TrueType ('glyf') faces; a
// bitmap font or a CFF one would open in FreeType but not draw here.
bool isScalableTrueType(FT_Face face) {
  if (!FT_IS_SCALABLE(face) || !FT_IS_SFNT(face)) return false;
  const char* format = FT_Get_Font_Format(face);
  return format != nullptr && std::strcmp(format, "TrueType") == 0;
}

}  // namespace

int FTFace::open(const char* fileName) {
  close();
  if (fileName == nullptr || *fileName == '\0' || !engine_->ready()) return 0;
  const std::string path = hostPath(fileName);
  FT_Face face = nullptr;
  if (FT_New_Face(engine_->library(), path.c_str(), 0, &face) != 0) return 0;
  if (!isScalableTrueType(face)) {
    FT_Done_Face(face);
    return 0;
  }
  // Character codes are looked up as Unicode when the face has such a map;
  // FreeType already prefers it, this only makes the choice explicit.
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  impl_->face = face;
  return 1;
}

void FTFace::close() {
  if (impl_->face != nullptr) {
    FT_Done_Face(impl_->face);
    impl_->face = nullptr;
  }
}
