// What an open face holds; fonts reach the FreeType face through it.
#ifndef VORTALINE_GLTT_FACE_IMPL_H
#define VORTALINE_GLTT_FACE_IMPL_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include "gltt.h"

struct FTFace::Impl {
  FT_Face face = nullptr;
};

#endif
