#include "ft_engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

FTEngine::FTEngine() : library_(nullptr) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) library_ = library;
}

FTEngine::~FTEngine() {
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

FTEngine* FTEngine::defaultEngine() {
  // Never destroyed: faces that are themselves static objects close during
  // exit, in an order no function-local static could be sequenced against.
  static FTEngine* const engine = new FTEngine;
  return engine;
}
