// Pens, brushes, bitmaps and the stock objects.
#include "gdi_state.h"

#include <memory>
#include <unordered_map>

namespace win32 {
namespace gdi {
namespace {

std::unordered_map<const void*, std::unique_ptr<Object>>& liveObjects() {
  static std::unordered_map<const void*, std::unique_ptr<Object>> objects;
  return objects;
}

Object* adopt(std::unique_ptr<Object> made) {
  Object* raw = made.get();
  liveObjects().emplace(raw, std::move(made));
  return raw;
}

Object* makeStock(Kind kind, COLORREF color, bool null) {
  auto made = std::make_unique<Object>();
  made->kind = kind;
  made->stock = true;
  made->color = color;
  made->null = null;
  return adopt(std::move(made));
}

struct StockSet {
  Object* objects[DEFAULT_GUI_FONT + 1] = {};
  Object* bitmap = nullptr;

  StockSet() {
    objects[WHITE_BRUSH] = makeStock(Kind::Brush, RGB(255, 255, 255), false);
    objects[LTGRAY_BRUSH] = makeStock(Kind::Brush, RGB(192, 192, 192), false);
    objects[GRAY_BRUSH] = makeStock(Kind::Brush, RGB(128, 128, 128), false);
    objects[DKGRAY_BRUSH] = makeStock(Kind::Brush, RGB(64, 64, 64), false);
    objects[BLACK_BRUSH] = makeStock(Kind::Brush, RGB(0, 0, 0), false);
    objects[NULL_BRUSH] = makeStock(Kind::Brush, RGB(0, 0, 0), true);
    objects[WHITE_PEN] = makeStock(Kind::Pen, RGB(255, 255, 255), false);
    objects[BLACK_PEN] = makeStock(Kind::Pen, RGB(0, 0, 0), false);
    objects[NULL_PEN] = makeStock(Kind::Pen, RGB(0, 0, 0), true);
    // One font stands for every stock font: the system font.
    Object* font = makeStock(Kind::Font, 0, false);
    for (int index = OEM_FIXED_FONT; index <= DEFAULT_GUI_FONT; ++index) {
      if (index != 15) objects[index] = font;  // 15 is the palette, which we have not
    }
    // Every memory DC starts on this 1 x 1 monochrome bitmap, black like a
    // fresh bitmap's zeroed bits.
    bitmap = makeStock(Kind::Bitmap, 0, false);
    bitmap->width = 1;
    bitmap->height = 1;
    bitmap->monochrome = true;
    bitmap->pixels.assign(1, RGB(0, 0, 0));
  }
};

StockSet& stock() {
  static StockSet set;
  return set;
}

}  // namespace

Object* object(HGDIOBJ handle) {
  stock();  // the stock objects are live from the first look-up on
  auto found = liveObjects().find(handle);
  return found == liveObjects().end() ? nullptr : found->second.get();
}

Object* object(HGDIOBJ handle, Kind kind) {
  Object* found = object(handle);
  return found != nullptr && found->kind == kind ? found : nullptr;
}

Object* stockObject(int index) {
  if (index < 0 || index > DEFAULT_GUI_FONT) return nullptr;
  return stock().objects[index];
}

Object* defaultBitmap() { return stock().bitmap; }

std::size_t liveObjectCount() {
  std::size_t count = 0;
  for (const auto& entry : liveObjects()) count += entry.second->stock ? 0 : 1;
  return count;
}

COLORREF toMonochrome(COLORREF color) {
  // Nearest of black and white by the colour's brightness.
  const int sum = GetRValue(color) + GetGValue(color) + GetBValue(color);
  return sum >= 3 * 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace gdi
}  // namespace win32

using win32::gdi::Kind;
using win32::gdi::Object;

HGDIOBJ WINAPI GetStockObject(int index) { return win32::gdi::stockObject(index); }

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  auto made = std::make_unique<Object>();
  made->kind = Kind::Brush;
  made->color = color & 0x00FFFFFF;
  return reinterpret_cast<HBRUSH>(win32::gdi::adopt(std::move(made)));
}

HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
  // Only solid and null pens are drawn; any width is drawn 1 pixel wide, and
  // the dashed styles as solid.
  if (style < PS_SOLID || style > PS_INSIDEFRAME || width < 0) return nullptr;
  auto made = std::make_unique<Object>();
  made->kind = Kind::Pen;
  made->color = color & 0x00FFFFFF;
  made->null = style == PS_NULL;
  return reinterpret_cast<HPEN>(win32::gdi::adopt(std::move(made)));
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height) {
  const win32::gdi::DeviceContext* context = win32::gdi::deviceContext(dc);
  if (context == nullptr || width < 0 || height < 0) return nullptr;
  if (static_cast<long long>(width) * height > (1LL << 28)) return nullptr;
  auto made = std::make_unique<Object>();
  made->kind = Kind::Bitmap;
  made->width = width;
  made->height = height;
  // As in Win32: compatible with a memory DC means compatible with the bitmap
  // it holds, so a fresh memory DC gives monochrome bitmaps.
  made->monochrome = context->memory && context->bitmap->monochrome;
  // Black is all zero bits: value-initialised pixels are filled as memory is.
  made->pixels.resize(static_cast<std::size_t>(width) * height);
  return reinterpret_cast<HBITMAP>(win32::gdi::adopt(std::move(made)));
}

BOOL WINAPI DeleteObject(HGDIOBJ handle) {
  Object* found = win32::gdi::object(handle);
  if (found == nullptr) return FALSE;
  if (found->stock) return TRUE;
  if (found->selections > 0) return FALSE;
  win32::gdi::liveObjects().erase(found);
  return TRUE;
}

DWORD WINAPI GetObjectType(HGDIOBJ handle) {
  if (const win32::gdi::DeviceContext* dc = win32::gdi::deviceContext(static_cast<HDC>(handle))) {
    return dc->memory ? OBJ_MEMDC : OBJ_DC;
  }
  const Object* found = win32::gdi::object(handle);
  if (found == nullptr) return 0;
  switch (found->kind) {
    case Kind::Pen: return OBJ_PEN;
    case Kind::Brush: return OBJ_BRUSH;
    case Kind::Bitmap: return OBJ_BITMAP;
    case Kind::Font: return OBJ_FONT;
  }
  return 0;
}
