// BitBlt between memory bitmaps and window surfaces. Only pixels inside both
// the source and the destination are touched.
#include "gdi_state.h"

#include <algorithm>
#include <vector>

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
  // The part of the rectangle inside the destination and, when read, the
  // source: only those pixels are visited.
  using Wide = long long;  // no overflow for any int arguments
  Wide fromColumn = std::max<Wide>(0, -Wide{x});
  Wide fromRow = std::max<Wide>(0, -Wide{y});
  Wide toColumn = std::min<Wide>(width, Wide{target.width} - x);
  Wide toRow = std::min<Wide>(height, Wide{target.height} - y);
  if (from != nullptr) {
    fromColumn = std::max<Wide>(fromColumn, -Wide{sourceX});
    fromRow = std::max<Wide>(fromRow, -Wide{sourceY});
    toColumn = std::min<Wide>(toColumn, Wide{origin.width} - sourceX);
    toRow = std::min<Wide>(toRow, Wide{origin.height} - sourceY);
  }
  if (fromColumn >= toColumn || fromRow >= toRow) return TRUE;
  // A DC blitted onto itself reads every source pixel before any is
  // overwritten, through a copy of its pixels.
  std::vector<COLORREF> copy;
  const win32::gdi::Target* read = &origin;
  win32::gdi::Target snapshot = origin;
  if (from != nullptr && origin.pixels == target.pixels) {
    copy.assign(origin.pixels, origin.pixels + static_cast<std::size_t>(origin.width) * origin.height);
    snapshot.pixels = copy.data();
    read = &snapshot;
  }
  // A plain copy between colour pixels goes a row at a time.
  if (rop == SRCCOPY && !origin.monochrome && !target.monochrome) {
    const int width = static_cast<int>(toColumn - fromColumn);
    for (int row = static_cast<int>(fromRow); row < toRow; ++row) {
      const COLORREF* from = read->pixels + static_cast<std::size_t>(sourceY + row) * origin.width + sourceX + fromColumn;
      win32::gdi::copySpan(target, x + static_cast<int>(fromColumn), y + row, from, width);
    }
    win32::gdi::finish(target, true);
    return TRUE;
  }
  for (int row = static_cast<int>(fromRow); row < toRow; ++row) {
    for (int column = static_cast<int>(fromColumn); column < toColumn; ++column) {
      COLORREF pixel = 0;
      if (from != nullptr) {
        pixel = convert(read->get(sourceX + column, sourceY + row), origin, target, *from, *to);
      }
      COLORREF result = 0;
      combine(rop, pixel, target.get(x + column, y + row), result);
      target.put(x + column, y + row, result);
    }
  }
  win32::gdi::finish(target, true);
  return TRUE;
}
