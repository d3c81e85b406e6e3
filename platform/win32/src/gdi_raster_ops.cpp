// The sixteen binary raster operations of SetROP2, bitwise over the 24 bits
// of a colour: P is the pen's (or the brush's) colour, D the destination's.
#include "gdi_state.h"

namespace win32 {
namespace gdi {

COLORREF applyRop2(int rop, COLORREF pen, COLORREF destination) {
  const DWORD p = pen;
  const DWORD d = destination;
  DWORD result = d;
  switch (rop) {
    case R2_BLACK: result = 0; break;
    case R2_NOTMERGEPEN: result = ~(p | d); break;
    case R2_MASKNOTPEN: result = ~p & d; break;
    case R2_NOTCOPYPEN: result = ~p; break;
    case R2_MASKPENNOT: result = p & ~d; break;
    case R2_NOT: result = ~d; break;
    case R2_XORPEN: result = p ^ d; break;
    case R2_NOTMASKPEN: result = ~(p & d); break;
    case R2_MASKPEN: result = p & d; break;
    case R2_NOTXORPEN: result = ~(p ^ d); break;
    case R2_NOP: result = d; break;
    case R2_MERGENOTPEN: result = ~p | d; break;
    case R2_COPYPEN: result = p; break;
    case R2_MERGEPENNOT: result = p | ~d; break;
    case R2_MERGEPEN: result = p | d; break;
    case R2_WHITE: result = 0x00FFFFFF; break;
    default: break;
  }
  return result & 0x00FFFFFF;
}

}  // namespace gdi
}  // namespace win32
