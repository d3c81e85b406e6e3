#include "user_input.h"

#include "window_model.h"

namespace win32 {
namespace {

HWND mouseHolder = nullptr;
bool shift = false;
constexpr LPARAM kShiftBit = LPARAM{1} << 25;
constexpr LPARAM kControlBit = LPARAM{1} << 26;

bool takesClicks(const Window& window) {
  // Group boxes and static texts let clicks through to what lies below.
  if (window.kind == ControlKind::Static) return false;
  if (window.kind == ControlKind::Button && (window.style & BS_TYPEMASK) == BS_GROUPBOX) return false;
  return (window.style & WS_VISIBLE) != 0;
}

// The window under a point of parent's client area, deepest first.
HWND hitTest(HWND parent, POINT point, POINT* local) {
  for (HWND child : findWindow(parent)->children) {
    Window* window = findWindow(child);
    if (!takesClicks(*window)) continue;
    const RECT& r = window->rect;
    if (point.x < r.left || point.y < r.top || point.x >= r.right || point.y >= r.bottom) continue;
    RECT insets = frameInsets(*window);
    POINT inner{point.x - r.left - insets.left, point.y - r.top - insets.top};
    HWND deeper = hitTest(child, inner, local);
    if (deeper != nullptr) return deeper;
    *local = inner;
    return child;
  }
  return nullptr;
}

POINT toClientOf(HWND topLevel, HWND window, POINT client) {
  POINT top = clientOrigin(*findWindow(topLevel));
  POINT own = clientOrigin(*findWindow(window));
  return {client.x + top.x - own.x, client.y + top.y - own.y};
}

void postMouse(HWND window, UINT message, POINT point) {
  PostMessageA(window, message, message == WM_LBUTTONUP ? 0 : 0x0001, MAKELPARAM(point.x, point.y));
}

bool takesDoubleClicks(HWND window) {
  const WindowClass* windowClass = findWindow(window)->windowClass;
  return windowClass != nullptr && (windowClass->style & CS_DBLCLKS) != 0;
}

}  // namespace

void mouseDown(HWND topLevel, POINT client, bool doubleClick) {
  if (!acceptsInput(topLevel)) return;
  activateWindow(topLevel);
  POINT local = client;
  HWND target = hitTest(topLevel, client, &local);
  if (target == nullptr) target = topLevel;
  // A disabled control swallows the press.
  if (!acceptsInput(target)) return;
  mouseHolder = target;
  postMouse(target, doubleClick && takesDoubleClicks(target) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, local);
}

void mouseMove(HWND topLevel, POINT client) {
  if (mouseHolder == nullptr || findWindow(mouseHolder) == nullptr) return;
  postMouse(mouseHolder, WM_MOUSEMOVE, toClientOf(topLevel, mouseHolder, client));
}

void mouseUp(HWND topLevel, POINT client) {
  HWND holder = mouseHolder;
  mouseHolder = nullptr;
  if (holder == nullptr || findWindow(holder) == nullptr) return;
  postMouse(holder, WM_LBUTTONUP, toClientOf(topLevel, holder, client));
}

void keyStroke(HWND topLevel, int virtualKey, char typed, bool shiftDown, bool controlDown) {
  if (!acceptsInput(topLevel)) return;
  HWND focus = GetFocus();
  HWND target = focus != nullptr && isDescendant(topLevel, focus) && acceptsInput(focus) ? focus : topLevel;
  shift = shiftDown;
  LPARAM down = 1 | (static_cast<LPARAM>(static_cast<unsigned char>(typed)) << 16) | (shiftDown ? kShiftBit : 0) |
                (controlDown ? kControlBit : 0);
  PostMessageA(target, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), down);
  PostMessageA(target, WM_KEYUP, static_cast<WPARAM>(virtualKey), down | static_cast<LPARAM>(0xC0000000u));
}

bool closeBox(HWND topLevel) {
  Window* window = findWindow(topLevel);
  if (window == nullptr || (window->style & WS_SYSMENU) == 0) return false;
  if (acceptsInput(topLevel)) PostMessageA(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0);
  return true;
}

void windowMovedTo(HWND topLevel, int x, int y) {
  Window* window = findWindow(topLevel);
  if (window == nullptr) return;
  RECT& r = window->rect;
  r = {x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
}

char characterOfKey(int virtualKey) {
  switch (virtualKey) {
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_SPACE: return ' ';
    default: break;
  }
  if (virtualKey >= '0' && virtualKey <= '9') return static_cast<char>(virtualKey);
  if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<char>(virtualKey - 'A' + 'a');
  return 0;
}

bool shiftHeld() { return shift; }

bool shiftIn(LPARAM keyData) { return (keyData & kShiftBit) != 0; }

bool controlIn(LPARAM keyData) { return (keyData & kControlBit) != 0; }

}  // namespace win32
