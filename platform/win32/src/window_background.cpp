#include "window_background.h"

#include "gdi_state.h"
#include "window_model.h"

namespace win32 {

COLORREF backgroundColor(HWND handle) {
  Window* window = findWindow(handle);
  if (window == nullptr) return GetSysColor(COLOR_WINDOW);
  if (window->kind == ControlKind::Dialog) return GetSysColor(COLOR_BTNFACE);
  HBRUSH brush = window->windowClass != nullptr ? window->windowClass->background : nullptr;
  auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value > 0 && value <= COLOR_3DLIGHT + 1) return GetSysColor(static_cast<int>(value) - 1);
  const gdi::Object* object = gdi::object(brush, gdi::Kind::Brush);
  if (object != nullptr && !object->null) return object->color;
  return GetSysColor(COLOR_WINDOW);
}

}  // namespace win32
