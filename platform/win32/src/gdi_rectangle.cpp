// Rectangle: the brush fills the inside, the pen draws a 1-pixel border, and
// the right and bottom edges are outside, as in Win32: Rectangle(0, 0, W, H)
// covers x 0..W-1 and y 0..H-1. With a null pen the shape is one pixel
// narrower and lower, all of it filled by the brush.
#include "gdi_state.h"

#include <algorithm>
#include <utility>

namespace {

void paint(win32::gdi::Target& where, int rop, int x, int y, COLORREF color, bool& changed) {
  if (!where.contains(x, y)) return;
  where.put(x, y, win32::gdi::applyRop2(rop, color, where.get(x, y)));
  changed = true;
}

}  // namespace

BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom) {
  const win32::gdi::DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr) return FALSE;
  // Corners given in either order describe the same rectangle.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  win32::gdi::Target where = win32::gdi::target(*context);
  const win32::gdi::Object& pen = *context->pen;
  const win32::gdi::Object& brush = *context->brush;
  const int rop = context->rop2;
  bool changed = false;

  const int lastX = (pen.null ? right - 1 : right) - 1;
  const int lastY = (pen.null ? bottom - 1 : bottom) - 1;
  // Only the pixels that land on the target are visited.
  const int fromX = std::max(left, 0);
  const int toX = std::min(lastX, where.width - 1);
  const int fromY = std::max(top, 0);
  const int toY = std::min(lastY, where.height - 1);
  // Row by row: the top and bottom rows are all border, the others a border
  // pixel at each end that lies on the target and the brush between.
  for (int y = fromY; y <= toY; ++y) {
    if (!pen.null && (y == top || y == lastY)) {
      win32::gdi::ropSpan(where, rop, fromX, y, toX - fromX + 1, pen.color);
      changed = changed || toX >= fromX;
      continue;
    }
    int x = fromX;
    int end = toX;
    if (!pen.null && x == left && x <= end) paint(where, rop, x++, y, pen.color, changed);
    const bool rightBorder = !pen.null && end == lastX && end >= x;
    if (rightBorder) --end;
    if (!brush.null && end >= x) {
      win32::gdi::ropSpan(where, rop, x, y, end - x + 1, brush.color);
      changed = true;
    }
    if (rightBorder) paint(where, rop, lastX, y, pen.color, changed);
  }
  win32::gdi::finish(where, changed);
  return TRUE;
}
