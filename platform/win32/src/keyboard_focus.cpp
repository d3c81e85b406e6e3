// The one keyboard focus of the thread and the active top-level window
// that keys go to when no control holds the focus.
#include "window_model.h"

namespace win32 {
namespace {

HWND focus = nullptr;
HWND active = nullptr;

}  // namespace

void activateWindow(HWND topLevel) {
  if (findWindow(topLevel) == nullptr || active == topLevel) return;
  HWND previous = active;
  active = topLevel;
  // Both captions change colour.
  windowChanged(previous);
  windowChanged(topLevel);
}

void forgetFocus(HWND destroyed) {
  if (focus != nullptr && isDescendant(destroyed, focus)) focus = nullptr;
  if (active == destroyed) {
    Window* window = findWindow(destroyed);
    active = window != nullptr ? window->owner : nullptr;
  }
}

}  // namespace win32

HWND WINAPI GetFocus(void) { return win32::focus; }

HWND WINAPI GetActiveWindow(void) { return win32::active; }

HWND WINAPI SetFocus(HWND window) {
  HWND previous = win32::focus;
  if (window != nullptr && win32::findWindow(window) == nullptr) return nullptr;
  if (window == previous) return previous;
  win32::focus = window;
  if (window != nullptr) win32::activateWindow(win32::topLevelOf(window));
  if (previous != nullptr && win32::findWindow(previous) != nullptr) {
    SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    win32::windowChanged(previous);
  }
  // A kill-focus handler may have moved the focus on already.
  if (window != nullptr && win32::focus == window) {
    SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    win32::windowChanged(window);
  }
  return previous;
}
