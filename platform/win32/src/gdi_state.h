// The objects behind GDI's handles, shared by the gdi_*.cpp files. A handle
// is the address of its object; every call checks it against the live set
// first, so a stale or foreign handle fails instead of touching freed memory.
#ifndef VORTALINE_WIN32_GDI_STATE_H
#define VORTALINE_WIN32_GDI_STATE_H

#include <windows.h>

#include <cstdint>
#include <vector>

namespace win32 {

struct Surface;
// GDI's own access to window surfaces (window_surface.cpp): writable pixels,
// and the listener's call after a change.
Surface* mutableWindowSurface(HWND window);
void notifyWindowSurfaceChanged(HWND window);

namespace gdi {

enum class Kind { Pen, Brush, Bitmap, Font };

struct Object {
  Kind kind;
  bool stock = false;
  int selections = 0;  // how many DCs hold it; such an object is not deleted
  COLORREF color = 0;  // pen and brush
  bool null = false;   // PS_NULL pen, NULL_BRUSH
  // Bitmap: 24-bit colour pixels, or black/white only when monochrome.
  int width = 0;
  int height = 0;
  bool monochrome = false;
  std::vector<COLORREF> pixels;
};

struct DeviceContext {
  bool memory = false;
  HWND window = nullptr;  // a window DC draws into that window's surface
  Object* bitmap = nullptr;
  Object* pen = nullptr;
  Object* brush = nullptr;
  Object* font = nullptr;
  int rop2 = R2_COPYPEN;
  UINT textAlign = TA_LEFT | TA_TOP;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
};

// Where a DC's drawing lands: a memory bitmap or a window's surface. Empty
// (0 x 0) when the DC has nowhere to draw, so everything clips away.
struct Target {
  COLORREF* pixels = nullptr;
  std::uint8_t* drawn = nullptr;  // window surfaces only
  int width = 0;
  int height = 0;
  bool monochrome = false;
  HWND window = nullptr;

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  COLORREF get(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void put(int x, int y, COLORREF color);
};

// What a monochrome bitmap keeps of a colour: black or white.
COLORREF toMonochrome(COLORREF color);

// Inline: text and shapes call it for every pixel they touch.
inline void Target::put(int x, int y, COLORREF color) {
  const std::size_t at = static_cast<std::size_t>(y) * width + x;
  pixels[at] = monochrome ? toMonochrome(color) : (color & 0x00FFFFFF);
  if (drawn != nullptr) drawn[at] = 1;
}

// Null for anything that is not a live object (of that kind) or DC.
Object* object(HGDIOBJ handle);
Object* object(HGDIOBJ handle, Kind kind);
DeviceContext* deviceContext(HDC dc);

Object* stockObject(int index);
Object* defaultBitmap();

Target target(const DeviceContext& dc);
// Tells the surface's listener, for a window target that was written to.
void finish(const Target& target, bool changed);

// One row's run of `count` pixels from (x, y), all inside the target: the
// raster op of P over each, or a copy of colour pixels. Whole rows at a time,
// for the shapes and blits that cover many pixels.
void ropSpan(Target& where, int rop, int x, int y, int count, COLORREF color);
void copySpan(Target& where, int x, int y, const COLORREF* from, int count);

// What the process holds now: live objects other than the stock ones, and
// live device contexts.
std::size_t liveObjectCount();
std::size_t liveContextCount();

// The binary raster operation `rop` (R2_BLACK .. R2_WHITE) of pen P over D.
COLORREF applyRop2(int rop, COLORREF pen, COLORREF destination);

}  // namespace gdi
}  // namespace win32

#endif
