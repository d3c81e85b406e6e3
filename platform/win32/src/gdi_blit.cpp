// BitBlt between memory bitmaps and window surfaces. Only pixels inside both
// the source and the destination are touched.
#include "gdi_state.h"

namespace {

// What a source pixel becomes on the way into the destination's format, as
// Win32 converts: a monochrome source paints its black bits in the
// destination DC's text colour and its white bits in its background colour;
// a colour source going monochrome turns white exactly where it has the
// source DC's background colour.
COLORREF convert(COLORREF pixel, const win32::gdi::Target& from, const win32::gdi::Target& to,
                 const win32::gdi::DeviceContext& source, const win32::gdi::DeviceContext& destination) {
  if (from.monochrome && !to.monochrome) {
    return pixel == RGB(0, 0, 0) ? destination.textColor : destination.bkColor;
  }
  if (!from.monochrome && to.monochrome) {
    return pixel == source.bkColor ? RGB(255, 255, 255) : RGB(0, 0, 0);
  }
  return pixel;
}

bool combine(DWORD rop, COLORREF source, COLORREF destination, COLORREF& result) {
  switch (rop) {
    case SRCCOPY: result = source; return true;
    case SRCPAINT: result = source | destination; return true;
    case SRCAND: result = source & destination; return true;
    case SRCINVERT: result = source ^ destination; return true;
    case NOTSRCCOPY: result = ~source & 0x00FFFFFF; return true;
    case DSTINVERT: result = ~destination & 0x00FFFFFF; return true;
    case BLACKNESS: result = RGB(0, 0, 0); return true;
    case WHITENESS: result = RGB(255, 255, 255); return true;
    default: return false;
  }
}

bool usesSource(DWORD rop) { return rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS; }

}  // namespace

BOOL WINAPI BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                   int sourceY, DWORD rop) {
  const win32::gdi::DeviceContext* to = win32::gdi::deviceContext(destination);
  if (to == nullptr) return FALSE;
  COLORREF probe = 0;
  if (!combine(rop, 0, 0, probe)) return FALSE;
  const win32::gdi::DeviceContext* from = nullptr;
  if (usesSource(rop)) {
    from = win32::gdi::deviceContext(source);
    if (from == nullptr) return FALSE;
  }
  win32::gdi::Target target = win32::gdi::target(*to);
  const win32::gdi::Target origin = from != nullptr ? win32::gdi::target(*from) : win32::gdi::Target{};
  // Copy through a buffer, so that a DC blitted onto itself reads every
  // source pixel before any is overwritten.
  struct Write {
    int x, y;
    COLORREF color;
  };
  std::vector<Write> writes;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int dx = x + column;
      const int dy = y + row;
      if (!target.contains(dx, dy)) continue;
      COLORREF pixel = 0;
      if (from != nullptr) {
        const int sx = sourceX + column;
        const int sy = sourceY + row;
        if (!origin.contains(sx, sy)) continue;
        pixel = convert(origin.get(sx, sy), origin, target, *from, *to);
      }
      COLORREF result = 0;
      combine(rop, pixel, target.get(dx, dy), result);
      writes.push_back({dx, dy, result});
    }
  }
  for (const Write& write : writes) target.put(write.x, write.y, write.color);
  win32::gdi::finish(target, !writes.empty());
  return TRUE;
}
