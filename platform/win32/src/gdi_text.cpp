// TextOutA and the text extent, in the system font. Text ignores the DC's
// raster operation, as in Win32: ink is the text colour, and the cell's
// background is painted in the background colour while the mode is OPAQUE.
#include "gdi_state.h"
#include "gdi_system_font.h"

#include <algorithm>
#include <cstring>

namespace {

int extent(const win32::gdi::SystemFont& font, LPCSTR text, int length) {
  int width = 0;
  for (int i = 0; i < length; ++i) width += font.glyphs[static_cast<unsigned char>(text[i])].advance;
  return width;
}

}  // namespace

BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
  if (win32::gdi::deviceContext(dc) == nullptr || size == nullptr || length < 0 ||
      (text == nullptr && length > 0)) {
    return FALSE;
  }
  size->cx = extent(win32::gdi::systemFont(), text, length);
  size->cy = win32::gdi::kSystemFontHeight;
  return TRUE;
}

BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  const win32::gdi::DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr || length < 0 || (text == nullptr && length > 0)) return FALSE;
  const win32::gdi::SystemFont& font = win32::gdi::systemFont();
  const int width = extent(font, text, length);

  int left = x;
  switch (context->textAlign & TA_CENTER) {
    case TA_CENTER: left = x - width / 2; break;
    case TA_RIGHT: left = x - width; break;
    default: break;
  }
  int top = y;
  switch (context->textAlign & TA_BASELINE) {
    case TA_BASELINE: top = y - font.ascent; break;
    case TA_BOTTOM: top = y - win32::gdi::kSystemFontHeight; break;
    default: break;
  }

  win32::gdi::Target where = win32::gdi::target(*context);
  const bool opaque = context->bkMode == OPAQUE;
  bool changed = false;
  int cellLeft = left;
  for (int i = 0; i < length; ++i) {
    const win32::gdi::Glyph& glyph = font.glyphs[static_cast<unsigned char>(text[i])];
    // Only the part of the cell on the target is visited.
    const int fromColumn = std::max(0, -cellLeft);
    const int toColumn = std::min(glyph.advance, where.width - cellLeft);
    const int fromRow = std::max(0, -top);
    const int toRow = std::min(win32::gdi::kSystemFontHeight, where.height - top);
    for (int row = fromRow; row < toRow; ++row) {
      const std::uint8_t* ink = glyph.ink.data() + static_cast<std::size_t>(row) * glyph.advance;
      if (opaque && !where.monochrome && fromColumn < toColumn) {
        // The whole run of the cell's row in one go: ink or background.
        const std::size_t at = static_cast<std::size_t>(top + row) * where.width + cellLeft;
        const COLORREF fore = context->textColor & 0x00FFFFFF;
        const COLORREF back = context->bkColor & 0x00FFFFFF;
        for (int column = fromColumn; column < toColumn; ++column) {
          where.pixels[at + column] = ink[column] != 0 ? fore : back;
        }
        if (where.drawn != nullptr) {
          std::memset(where.drawn + at + fromColumn, 1, static_cast<std::size_t>(toColumn - fromColumn));
        }
        changed = true;
        continue;
      }
      for (int column = fromColumn; column < toColumn; ++column) {
        if (ink[column] != 0) {
          where.put(cellLeft + column, top + row, context->textColor);
        } else if (opaque) {
          where.put(cellLeft + column, top + row, context->bkColor);
        } else {
          continue;
        }
        changed = true;
      }
    }
    cellLeft += glyph.advance;
  }
  win32::gdi::finish(where, changed);
  return TRUE;
}
