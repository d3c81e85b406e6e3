// Device contexts: a window's (drawing into its surface) and memory ones
// (drawing into the bitmap they hold), with the attributes drawing reads.
#include "gdi_state.h"
#include "window_surface.h"

#include <memory>
#include <unordered_map>

namespace win32 {
namespace gdi {
namespace {

std::unordered_map<const void*, std::unique_ptr<DeviceContext>>& liveContexts() {
  static std::unordered_map<const void*, std::unique_ptr<DeviceContext>> contexts;
  return contexts;
}

void hold(Object*& slot, Object* object) {
  if (slot != nullptr) --slot->selections;
  slot = object;
  if (slot != nullptr) ++slot->selections;
}

HDC makeContext(bool memory, HWND window) {
  auto made = std::make_unique<DeviceContext>();
  made->memory = memory;
  made->window = window;
  hold(made->pen, stockObject(BLACK_PEN));
  hold(made->brush, stockObject(WHITE_BRUSH));
  hold(made->font, stockObject(SYSTEM_FONT));
  if (memory) hold(made->bitmap, defaultBitmap());
  DeviceContext* raw = made.get();
  liveContexts().emplace(raw, std::move(made));
  return reinterpret_cast<HDC>(raw);
}

void destroyContext(DeviceContext* dc) {
  hold(dc->pen, nullptr);
  hold(dc->brush, nullptr);
  hold(dc->font, nullptr);
  hold(dc->bitmap, nullptr);
  liveContexts().erase(dc);
}

}  // namespace

DeviceContext* deviceContext(HDC dc) {
  auto found = liveContexts().find(dc);
  return found == liveContexts().end() ? nullptr : found->second.get();
}

Target target(const DeviceContext& dc) {
  Target where;
  if (dc.memory) {
    where.pixels = dc.bitmap->pixels.data();
    where.width = dc.bitmap->width;
    where.height = dc.bitmap->height;
    where.monochrome = dc.bitmap->monochrome;
    return where;
  }
  // Looked up at each call: the window may have been resized since GetDC.
  Surface* surface = mutableWindowSurface(dc.window);
  if (surface == nullptr) return where;
  where.pixels = surface->pixels.data();
  where.drawn = surface->drawn.data();
  where.width = surface->width;
  where.height = surface->height;
  where.window = dc.window;
  return where;
}

void finish(const Target& target, bool changed) {
  if (changed && target.window != nullptr) notifyWindowSurfaceChanged(target.window);
}

std::size_t liveContextCount() { return liveContexts().size(); }

}  // namespace gdi
}  // namespace win32

using win32::gdi::DeviceContext;
using win32::gdi::Kind;
using win32::gdi::Object;

HDC WINAPI GetDC(HWND window) { return win32::gdi::makeContext(false, window); }

int WINAPI ReleaseDC(HWND window, HDC dc) {
  DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr || context->memory || context->window != window) return 0;
  win32::gdi::destroyContext(context);
  return 1;
}

HDC WINAPI CreateCompatibleDC(HDC dc) {
  if (dc != nullptr && win32::gdi::deviceContext(dc) == nullptr) return nullptr;
  return win32::gdi::makeContext(true, nullptr);
}

BOOL WINAPI DeleteDC(HDC dc) {
  DeviceContext* context = win32::gdi::deviceContext(dc);
  // A window's DC goes back with ReleaseDC.
  if (context == nullptr || !context->memory) return FALSE;
  win32::gdi::destroyContext(context);
  return TRUE;
}

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ handle) {
  DeviceContext* context = win32::gdi::deviceContext(dc);
  Object* chosen = win32::gdi::object(handle);
  if (context == nullptr || chosen == nullptr) return nullptr;
  Object** slot = nullptr;
  switch (chosen->kind) {
    case Kind::Pen: slot = &context->pen; break;
    case Kind::Brush: slot = &context->brush; break;
    case Kind::Font: slot = &context->font; break;
    case Kind::Bitmap:
      // Bitmaps go only into memory DCs, and into one at a time (the stock
      // 1 x 1 bitmap excepted, which every memory DC starts with).
      if (!context->memory) return nullptr;
      if (chosen != context->bitmap && chosen->selections > 0 && !chosen->stock) return nullptr;
      slot = &context->bitmap;
      break;
  }
  Object* previous = *slot;
  win32::gdi::hold(*slot, chosen);
  return previous;
}

int WINAPI SetROP2(HDC dc, int mode) {
  DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr || mode < R2_BLACK || mode > R2_WHITE) return 0;
  const int previous = context->rop2;
  context->rop2 = mode;
  return previous;
}

int WINAPI GetROP2(HDC dc) {
  const DeviceContext* context = win32::gdi::deviceContext(dc);
  return context == nullptr ? 0 : context->rop2;
}

UINT WINAPI SetTextAlign(HDC dc, UINT align) {
  DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr) return GDI_ERROR;
  const UINT previous = context->textAlign;
  context->textAlign = align;
  return previous;
}

UINT WINAPI GetTextAlign(HDC dc) {
  const DeviceContext* context = win32::gdi::deviceContext(dc);
  return context == nullptr ? GDI_ERROR : context->textAlign;
}

COLORREF WINAPI SetTextColor(HDC dc, COLORREF color) {
  DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr) return CLR_INVALID;
  const COLORREF previous = context->textColor;
  context->textColor = color & 0x00FFFFFF;
  return previous;
}

COLORREF WINAPI GetTextColor(HDC dc) {
  const DeviceContext* context = win32::gdi::deviceContext(dc);
  return context == nullptr ? CLR_INVALID : context->textColor;
}

COLORREF WINAPI SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr) return CLR_INVALID;
  const COLORREF previous = context->bkColor;
  context->bkColor = color & 0x00FFFFFF;
  return previous;
}

COLORREF WINAPI GetBkColor(HDC dc) {
  const DeviceContext* context = win32::gdi::deviceContext(dc);
  return context == nullptr ? CLR_INVALID : context->bkColor;
}

int WINAPI SetBkMode(HDC dc, int mode) {
  DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = context->bkMode;
  context->bkMode = mode;
  return previous;
}

int WINAPI GetBkMode(HDC dc) {
  const DeviceContext* context = win32::gdi::deviceContext(dc);
  return context == nullptr ? 0 : context->bkMode;
}
