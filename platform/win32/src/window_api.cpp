// The USER calls on windows themselves: create, destroy, show, text, place,
// enable, and the default window procedure.
#include <algorithm>
#include <cstring>

#include "backend.h"
#include "window_model.h"

using win32::findWindow;
using win32::Window;

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                            int width, int height, HWND parent, HMENU menu, HINSTANCE, LPVOID) {
  const win32::WindowClass* windowClass =
      className != nullptr && !IS_INTRESOURCE(className) ? win32::findWindowClass(className) : nullptr;
  if (windowClass == nullptr) {
    SetLastError(1407);  // ERROR_CANNOT_FIND_WND_CLASS
    return nullptr;
  }
  if ((style & WS_CHILD) != 0 && findWindow(parent) == nullptr) {
    SetLastError(1406);  // ERROR_TLW_WITH_WSCHILD
    return nullptr;
  }
  if (parent != nullptr && findWindow(parent) == nullptr) {
    SetLastError(1400);  // ERROR_INVALID_WINDOW_HANDLE
    return nullptr;
  }
  bool visible = (style & WS_VISIBLE) != 0;
  int id = (style & WS_CHILD) != 0 ? static_cast<int>(reinterpret_cast<std::uintptr_t>(menu)) : 0;
  HWND handle = win32::createWindow(*windowClass, exStyle, windowName, style & ~WS_VISIBLE, x, y, width, height,
                                    parent, id);
  if (handle != nullptr && visible) ShowWindow(handle, (style & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED : SW_SHOW);
  return handle;
}

BOOL WINAPI DestroyWindow(HWND window) {
  if (findWindow(window) == nullptr) return FALSE;
  win32::destroyWindowTree(window);
  return TRUE;
}

BOOL WINAPI ShowWindow(HWND handle, int showCommand) {
  Window* window = findWindow(handle);
  if (window == nullptr) return FALSE;
  BOOL wasVisible = (window->style & WS_VISIBLE) != 0;
  if (showCommand == SW_HIDE) {
    if (!wasVisible) return FALSE;
    window->style &= ~WS_VISIBLE;
    if (win32::isDescendant(handle, GetFocus())) SetFocus(nullptr);
    win32::windowChanged(handle);
    return wasVisible;
  }
  if (showCommand == SW_SHOWMAXIMIZED && window->parent == nullptr) {
    // Maximised, the frame's sizing border lies outside the screen, so the
    // client area spans its whole width below the caption.
    int width = 0;
    int height = 0;
    win32::activeBackend().screenSize(&width, &height);
    RECT insets = win32::frameInsets(*window);
    window->maximized = true;
    win32::placeWindow(handle, {-insets.left, -insets.left, width + insets.right, height + insets.bottom});
  }
  window->style |= WS_VISIBLE;
  window->invalid = true;
  if (!wasVisible && window->parent == nullptr) win32::activateWindow(handle);
  win32::windowChanged(handle);
  return wasVisible;
}

BOOL WINAPI UpdateWindow(HWND handle) {
  Window* window = findWindow(handle);
  if (window == nullptr) return FALSE;
  if (window->invalid && (window->style & WS_VISIBLE) != 0) {
    window->invalid = false;
    SendMessageA(handle, WM_PAINT, 0, 0);
  }
  return TRUE;
}

BOOL WINAPI IsWindow(HWND window) { return findWindow(window) != nullptr; }

BOOL WINAPI IsWindowVisible(HWND handle) {
  for (Window* window = findWindow(handle); window != nullptr; window = findWindow(window->parent)) {
    if ((window->style & WS_VISIBLE) == 0) return FALSE;
  }
  return findWindow(handle) != nullptr;
}

BOOL WINAPI IsWindowEnabled(HWND handle) {
  Window* window = findWindow(handle);
  return window != nullptr && (window->style & WS_DISABLED) == 0;
}

BOOL WINAPI EnableWindow(HWND handle, BOOL enable) {
  Window* window = findWindow(handle);
  if (window == nullptr) return FALSE;
  BOOL wasDisabled = (window->style & WS_DISABLED) != 0;
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    window->style &= ~WS_DISABLED;
  } else {
    window->style |= WS_DISABLED;
    // A disabled window cannot keep the keyboard.
    if (win32::isDescendant(handle, GetFocus())) SetFocus(nullptr);
  }
  SendMessageA(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  win32::windowChanged(handle);
  return wasDisabled;
}

HWND WINAPI GetParent(HWND handle) {
  Window* window = findWindow(handle);
  if (window == nullptr) return nullptr;
  return window->parent != nullptr ? window->parent : window->owner;
}

HWND WINAPI GetWindow(HWND handle, UINT relation) {
  Window* window = findWindow(handle);
  if (window == nullptr || relation != GW_OWNER) return nullptr;
  return window->owner;
}

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
  if (findWindow(window) == nullptr) return FALSE;
  return static_cast<BOOL>(SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : "")));
}

int WINAPI GetWindowTextA(HWND window, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  if (findWindow(window) == nullptr) return 0;
  return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int WINAPI GetWindowTextLengthA(HWND window) {
  return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL WINAPI GetClientRect(HWND handle, LPRECT rect) {
  Window* window = findWindow(handle);
  if (window == nullptr || rect == nullptr) return FALSE;
  win32::Extent size = win32::clientSize(*window);
  *rect = {0, 0, size.width, size.height};
  return TRUE;
}

BOOL WINAPI GetWindowRect(HWND handle, LPRECT rect) {
  Window* window = findWindow(handle);
  if (window == nullptr || rect == nullptr) return FALSE;
  *rect = window->rect;
  if (window->parent != nullptr) {
    POINT origin = win32::clientOrigin(*findWindow(window->parent));
    rect->left += origin.x;
    rect->right += origin.x;
    rect->top += origin.y;
    rect->bottom += origin.y;
  }
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  Window* window = findWindow(handle);
  if (window == nullptr) return FALSE;
  win32::placeWindow(handle, {x, y, x + width, y + height});
  if (repaint) window->invalid = true;
  return TRUE;
}

BOOL WINAPI InvalidateRect(HWND handle, const RECT*, BOOL) {
  if (handle == nullptr) {
    for (HWND each : win32::allWindows()) findWindow(each)->invalid = true;
    return TRUE;
  }
  Window* window = findWindow(handle);
  if (window == nullptr) return FALSE;
  window->invalid = true;
  win32::windowChanged(handle);
  return TRUE;
}

LRESULT WINAPI DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = findWindow(handle);
  if (window == nullptr) return 0;
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(handle, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      DestroyWindow(handle);
      return 0;
    case WM_SETTEXT:
      window->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
      win32::windowChanged(handle);
      return TRUE;
    case WM_GETTEXT: {
      if (wParam == 0 || lParam == 0) return 0;
      char* buffer = reinterpret_cast<char*>(lParam);
      std::size_t length = std::min<std::size_t>(window->text.size(), wParam - 1);
      std::memcpy(buffer, window->text.data(), length);
      buffer[length] = '\0';
      return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(window->text.size());
    case WM_PAINT:
      window->invalid = false;
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return 0;
  }
}

int WINAPI GetSystemMetrics(int index) {
  int width = 0;
  int height = 0;
  win32::activeBackend().screenSize(&width, &height);
  switch (index) {
    case SM_CXSCREEN: return width;
    case SM_CYSCREEN: return height;
    default: return 0;
  }
}
