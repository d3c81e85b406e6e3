// Scroll bar controls: the codes a press, a hold and a drag send to the
// parent, and the range and position the code sets. An arrow or the track
// held down repeats its code, first after a delay, then at a steady rate,
// while the pointer stays on it.
#include <algorithm>

#include "scroll_bar_layout.h"
#include "window_model.h"

namespace win32 {

ScrollBarLayout layOutScrollBar(int width, int height, int minPos, int maxPos, int pos) {
  ScrollBarLayout layout{};
  layout.arrowHeight = std::min(width, height / 2);
  layout.trackTop = layout.arrowHeight;
  layout.trackBottom = height - layout.arrowHeight;
  int track = layout.trackBottom - layout.trackTop;
  // Without a page size the thumb is square, as in a 95 scroll bar control.
  layout.thumbHeight = track >= 8 && maxPos > minPos ? std::min(width, track) : 0;
  int travel = track - layout.thumbHeight;
  int span = maxPos - minPos;
  int offset = span > 0 ? static_cast<int>(static_cast<long long>(std::clamp(pos, minPos, maxPos) - minPos) * travel /
                                           span)
                        : 0;
  layout.thumbTop = layout.trackTop + offset;
  return layout;
}

int scrollPosAt(const ScrollBarLayout& layout, int minPos, int maxPos, int thumbTop) {
  int travel = layout.trackBottom - layout.trackTop - layout.thumbHeight;
  if (travel <= 0) return minPos;
  int offset = std::clamp(thumbTop - layout.trackTop, 0, travel);
  long long span = maxPos - minPos;
  return minPos + static_cast<int>((offset * span + travel / 2) / travel);
}

namespace {

enum Part { kNone = -1, kLineUp = SB_LINEUP, kLineDown = SB_LINEDOWN, kPageUp = SB_PAGEUP, kPageDown = SB_PAGEDOWN,
            kThumb = SB_THUMBTRACK };

ScrollBarLayout layoutOf(HWND handle, const Window& window) {
  RECT client;
  GetClientRect(handle, &client);
  return layOutScrollBar(client.right, client.bottom, window.scrollMin, window.scrollMax, window.scrollPos);
}

Part partAt(const ScrollBarLayout& layout, int height, int y) {
  if (y < layout.arrowHeight) return kLineUp;
  if (y >= height - layout.arrowHeight) return kLineDown;
  if (layout.thumbHeight == 0) return y < height / 2 ? kPageUp : kPageDown;
  if (y < layout.thumbTop) return kPageUp;
  if (y >= layout.thumbTop + layout.thumbHeight) return kPageDown;
  return kThumb;
}

void tellParent(HWND bar, int code, int pos) {
  Window* window = findWindow(bar);
  if (window == nullptr || window->parent == nullptr) return;
  UINT message = (window->style & SBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
  SendMessageA(window->parent, message, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(bar));
}

// Thumb drags keep where in the thumb the mouse went down. One mouse holds
// one bar at a time, so these need no place in each bar.
int grabOffset = 0;
bool firstDelayPassed = false;

// The bar's own timer, and the usual pace of a held arrow.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatDelay = 500;
constexpr UINT kRepeatInterval = 50;

bool repeats(int part) { return part == kLineUp || part == kLineDown || part == kPageUp || part == kPageDown; }

// Whether the pointer is on the held part, as the bar lies now: the thumb
// that a page step moved under the pointer ends the track's repeat.
bool pointerOnHeldPart(HWND handle, const Window& window) {
  RECT client;
  GetClientRect(handle, &client);
  const POINT& p = window.scrollPointer;
  if (p.x < 0 || p.y < 0 || p.x >= client.right || p.y >= client.bottom) return false;
  return partAt(layoutOf(handle, window), client.bottom, p.y) == window.scrollPart;
}

void followPointer(HWND handle, Window& window, LPARAM point) {
  window.scrollPointer = {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
  bool hot = repeats(window.scrollPart) && pointerOnHeldPart(handle, window);
  if (hot != window.scrollPartHot) {
    window.scrollPartHot = hot;
    windowChanged(handle);
  }
}

void repeat(HWND handle, Window& window) {
  if (!repeats(window.scrollPart)) return;
  // After the first delay the timer runs at the repeat rate.
  if (!firstDelayPassed) {
    firstDelayPassed = true;
    SetTimer(handle, kRepeatTimer, kRepeatInterval, nullptr);
  }
  bool hot = pointerOnHeldPart(handle, window);
  if (hot != window.scrollPartHot) {
    window.scrollPartHot = hot;
    windowChanged(handle);
  }
  if (hot) tellParent(handle, window.scrollPart, 0);
}

}  // namespace

LRESULT CALLBACK scrollBarProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = findWindow(handle);
  if (window == nullptr) return 0;
  int y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_LBUTTONDOWN: {
      RECT client;
      GetClientRect(handle, &client);
      ScrollBarLayout layout = layoutOf(handle, *window);
      Part part = partAt(layout, client.bottom, y);
      window->scrollPart = part;
      window->trackPos = window->scrollPos;
      window->scrollPartHot = part != kThumb;
      window->scrollPointer = {static_cast<short>(LOWORD(lParam)), static_cast<short>(y)};
      windowChanged(handle);
      if (part == kThumb) {
        grabOffset = y - layout.thumbTop;
      } else {
        firstDelayPassed = false;
        SetTimer(handle, kRepeatTimer, kFirstRepeatDelay, nullptr);
        tellParent(handle, part, 0);
      }
      return 0;
    }
    case WM_TIMER:
      if (wParam != kRepeatTimer) return 0;
      repeat(handle, *window);
      return 0;
    case WM_MOUSEMOVE: {
      if (window->scrollPart != kThumb) {
        followPointer(handle, *window, lParam);
        return 0;
      }
      ScrollBarLayout layout = layoutOf(handle, *window);
      int pos = scrollPosAt(layout, window->scrollMin, window->scrollMax, y - grabOffset);
      if (pos != window->trackPos) {
        window->trackPos = pos;
        windowChanged(handle);
        tellParent(handle, SB_THUMBTRACK, pos);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      int part = window->scrollPart;
      if (part == kNone) return 0;
      KillTimer(handle, kRepeatTimer);
      window->scrollPart = kNone;
      window->scrollPartHot = false;
      windowChanged(handle);
      if (part == kThumb) tellParent(handle, SB_THUMBPOSITION, window->trackPos);
      tellParent(handle, SB_ENDSCROLL, 0);
      return 0;
    }
    default:
      return DefWindowProcA(handle, message, wParam, lParam);
  }
}

}  // namespace win32

int WINAPI SetScrollPos(HWND handle, int, int pos, BOOL redraw) {
  win32::Window* window = win32::findWindow(handle);
  if (window == nullptr) return 0;
  int previous = window->scrollPos;
  window->scrollPos = std::clamp(pos, std::min(window->scrollMin, window->scrollMax),
                                 std::max(window->scrollMin, window->scrollMax));
  // Without redraw the bar shows the new place at its next repaint.
  if (redraw) win32::windowChanged(handle);
  return previous;
}

int WINAPI GetScrollPos(HWND handle, int) {
  win32::Window* window = win32::findWindow(handle);
  return window != nullptr ? window->scrollPos : 0;
}

BOOL WINAPI SetScrollRange(HWND handle, int, int minPos, int maxPos, BOOL redraw) {
  win32::Window* window = win32::findWindow(handle);
  if (window == nullptr) return FALSE;
  if (static_cast<long long>(maxPos) - minPos > 0x7FFF'FFFF) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  window->scrollMin = minPos;
  window->scrollMax = maxPos;
  window->scrollPos = std::clamp(window->scrollPos, std::min(minPos, maxPos), std::max(minPos, maxPos));
  if (redraw) win32::windowChanged(handle);
  return TRUE;
}

BOOL WINAPI GetScrollRange(HWND handle, int, int* minPos, int* maxPos) {
  win32::Window* window = win32::findWindow(handle);
  if (window == nullptr || minPos == nullptr || maxPos == nullptr) return FALSE;
  *minPos = window->scrollMin;
  *maxPos = window->scrollMax;
  return TRUE;
}
