// Reading what the model holds, for assertions.
#include "../../src/edit_layout.h"
#include "../../src/window_surface.h"
#include "headless_internal.h"

namespace headless {

ControlState controlState(HWND handle) {
  ControlState state;
  win32::Window* window = win32::findWindow(handle);
  if (window == nullptr) return state;
  state.exists = true;
  state.className = window->windowClass != nullptr ? window->windowClass->name : "";
  state.id = window->id;
  state.style = window->style;
  state.text = window->text;
  state.checked = window->check == BST_CHECKED;
  state.enabled = IsWindowEnabled(handle) != 0;
  state.visible = IsWindowVisible(handle) != 0;
  state.focused = GetFocus() == handle;
  state.lines = window->items;
  state.selection = window->selection;
  state.scrollPos = window->scrollPos;
  state.scrollMin = window->scrollMin;
  state.scrollMax = window->scrollMax;
  GetWindowRect(handle, &state.rect);
  if (window->kind == win32::ControlKind::Edit) {
    state.shownText = win32::editShownText(*window);
    state.selectionStart = win32::editSelectionStart(*window);
    state.selectionEnd = win32::editSelectionEnd(*window);
    state.caret = window->caret;
    state.scrollOffset = window->scrollX;
  }
  return state;
}

std::vector<HWND> topLevelWindows() {
  std::vector<HWND> result;
  for (HWND handle : win32::allWindows()) {
    if (win32::findWindow(handle)->parent == nullptr) result.push_back(handle);
  }
  return result;
}

HWND findTopLevel(const std::string& caption) {
  std::vector<HWND> windows = topLevelWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (win32::findWindow(*it)->text == caption) return *it;
  }
  return nullptr;
}

WindowPixels windowPixels(HWND handle) {
  WindowPixels result;
  const win32::Surface* surface = win32::windowSurface(handle);
  if (surface == nullptr) return result;
  result.width = surface->width;
  result.height = surface->height;
  result.pixels = surface->pixels;
  result.drawn = surface->drawn;
  return result;
}

}  // namespace headless
