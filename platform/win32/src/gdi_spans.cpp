// Runs of pixels along one row. A bitwise raster op takes, bit for bit,
// what it gives for a destination of all ones where the destination has a
// one and what it gives for all zeros elsewhere, so one pair of masks per
// run stands for the op, and the loop over the run has no branch in it.
#include "gdi_state.h"

#include <algorithm>
#include <cstring>

namespace win32 {
namespace gdi {

void ropSpan(Target& where, int rop, int x, int y, int count, COLORREF color) {
  if (count <= 0) return;
  const std::size_t at = static_cast<std::size_t>(y) * where.width + x;
  if (where.monochrome) {
    for (int i = 0; i < count; ++i) where.put(x + i, y, applyRop2(rop, color, where.get(x + i, y)));
    return;
  }
  const DWORD onOnes = applyRop2(rop, color, 0x00FFFFFF);
  const DWORD onZeros = applyRop2(rop, color, 0);
  COLORREF* pixels = where.pixels + at;
  if (onOnes == onZeros) {
    // The destination does not count (R2_COPYPEN and the like): a plain fill.
    std::fill(pixels, pixels + count, onOnes);
    if (where.drawn != nullptr) std::memset(where.drawn + at, 1, static_cast<std::size_t>(count));
    return;
  }
  // Both masks have no bits above the colour's 24, so neither has the result.
  for (int i = 0; i < count; ++i) pixels[i] = (pixels[i] & onOnes) | (~pixels[i] & onZeros);
  if (where.drawn != nullptr) std::memset(where.drawn + at, 1, static_cast<std::size_t>(count));
}

void copySpan(Target& where, int x, int y, const COLORREF* from, int count) {
  if (count <= 0) return;
  const std::size_t at = static_cast<std::size_t>(y) * where.width + x;
  if (where.monochrome) {
    for (int i = 0; i < count; ++i) where.put(x + i, y, from[i]);
    return;
  }
  // Colour pixels are kept to their 24 bits already.
  std::memcpy(where.pixels + at, from, static_cast<std::size_t>(count) * sizeof(COLORREF));
  if (where.drawn != nullptr) std::memset(where.drawn + at, 1, static_cast<std::size_t>(count));
}

}  // namespace gdi
}  // namespace win32
