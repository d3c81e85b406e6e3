// The password prompt's two sizes. The same test picks the picture that the
// scene's set-up loads and the geometry the prompt is drawn with.
#ifndef VORTALINE_SAVER_PROMPT_GEOMETRY_H
#define VORTALINE_SAVER_PROMPT_GEOMETRY_H

#include <cstdint>

struct PromptGeometry {
  const char* pictureFile;  // relative to the Windows directory
  std::int32_t dotRadius;   // s: dots s apart from the middle line, 4·s apart from each other
  std::int32_t halfWidth;
  std::int32_t halfHeight;
};

// Large (the doubled picture) only when the mode is both wider than 640 and
// higher than 480.
inline PromptGeometry promptGeometry(std::int32_t xResolution, std::int32_t yResolution) {
  if (xResolution > 640 && yResolution > 480) return {"Keldsavers\\pass2x.pag", 2, 185, 36};
  return {"Keldsavers\\pass.pag", 1, 92, 18};
}

#endif
