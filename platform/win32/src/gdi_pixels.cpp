// Single pixels. SetPixel writes the colour as it is, whatever the DC's
// raster operation, as in Win32.
#include "gdi_state.h"

COLORREF WINAPI GetPixel(HDC dc, int x, int y) {
  const win32::gdi::DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr) return CLR_INVALID;
  const win32::gdi::Target where = win32::gdi::target(*context);
  if (!where.contains(x, y)) return CLR_INVALID;
  return where.get(x, y);
}

COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF color) {
  const win32::gdi::DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr) return static_cast<COLORREF>(-1);
  win32::gdi::Target where = win32::gdi::target(*context);
  if (!where.contains(x, y)) return static_cast<COLORREF>(-1);
  where.put(x, y, color);
  win32::gdi::finish(where, true);
  return where.get(x, y);
}
