// TextOutA and the text extent, in the system font. Text ignores the DC's
// raster operation, as in Win32: ink is the text colour, and the cell's
// background is painted in the background colour while the mode is OPAQUE.
#include "gdi_state.h"
#include "gdi_system_font.h"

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
    for (int row = 0; row < win32::gdi::kSystemFontHeight; ++row) {
      for (int column = 0; column < glyph.advance; ++column) {
        const int px = cellLeft + column;
        const int py = top + row;
        if (!where.contains(px, py)) continue;
        if (glyph.ink[static_cast<std::size_t>(row) * glyph.advance + column] != 0) {
          where.put(px, py, context->textColor);
        } else if (opaque) {
          where.put(px, py, context->bkColor);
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
