// Single-selection list boxes with their strings, the selection, the own
// vertical scroll bar and the focus and selection notifications.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "window_model.h"

namespace win32 {
namespace {

int visibleLines(HWND handle) {
  RECT client;
  GetClientRect(handle, &client);
  return std::max(1, static_cast<int>(client.bottom) / kListItemHeight);
}

int count(const Window& window) { return static_cast<int>(window.items.size()); }

void keepTopInRange(HWND handle, Window& window) {
  int lastTop = std::max(0, count(window) - visibleLines(handle));
  window.topIndex = std::clamp(window.topIndex, 0, lastTop);
}

void showLine(HWND handle, Window& window, int line) {
  if (line < 0) return;
  int lines = visibleLines(handle);
  if (line < window.topIndex) window.topIndex = line;
  if (line >= window.topIndex + lines) window.topIndex = line - lines + 1;
  keepTopInRange(handle, window);
}

void selectByUser(HWND handle, int line) {
  Window* window = findWindow(handle);
  if (line < 0 || line >= count(*window)) return;
  window->selection = line;
  showLine(handle, *window, line);
  windowChanged(handle);
  if ((window->style & LBS_NOTIFY) != 0) notifyParent(handle, LBN_SELCHANGE);
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// A press on the list's own scroll bar, right of the client area.
void scrollByMouse(HWND handle, Window& window, int y) {
  RECT client;
  GetClientRect(handle, &client);
  int arrow = std::min(kScrollBarWidth, static_cast<int>(client.bottom) / 2);
  int lines = visibleLines(handle);
  if (y < arrow) {
    --window.topIndex;
  } else if (y >= client.bottom - arrow) {
    ++window.topIndex;
  } else if (y < client.bottom / 2) {
    window.topIndex -= lines;
  } else {
    window.topIndex += lines;
  }
  keepTopInRange(handle, window);
  windowChanged(handle);
}

LRESULT insertString(HWND handle, Window& window, int at, const char* text) {
  std::string line = text != nullptr ? text : "";
  if (at < 0 || at > count(window)) at = count(window);
  window.items.insert(window.items.begin() + at, line);
  if (window.selection >= at) ++window.selection;
  windowChanged(handle);
  return at;
}

}  // namespace

LRESULT CALLBACK listBoxProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = findWindow(handle);
  if (window == nullptr) return 0;
  switch (message) {
    case WM_LBUTTONDOWN: {
      // The list takes the focus first, so its focus notification comes
      // before the selection's.
      if (GetFocus() != handle) SetFocus(handle);
      window = findWindow(handle);
      if (window == nullptr) return 0;
      RECT client;
      GetClientRect(handle, &client);
      int x = static_cast<short>(LOWORD(lParam));
      int y = static_cast<short>(HIWORD(lParam));
      if (x >= client.right) {
        if ((window->style & WS_VSCROLL) != 0) scrollByMouse(handle, *window, y);
        return 0;
      }
      if (y < 0) return 0;
      selectByUser(handle, window->topIndex + y / kListItemHeight);
      return 0;
    }
    case WM_KEYDOWN: {
      int current = window->selection;
      int last = count(*window) - 1;
      switch (wParam) {
        case VK_UP: selectByUser(handle, current <= 0 ? 0 : current - 1); break;
        case VK_DOWN: selectByUser(handle, std::min(current + 1, last)); break;
        case VK_HOME: selectByUser(handle, 0); break;
        case VK_END: selectByUser(handle, last); break;
        case VK_PRIOR: selectByUser(handle, std::max(0, current - visibleLines(handle) + 1)); break;
        case VK_NEXT: selectByUser(handle, std::min(last, std::max(0, current) + visibleLines(handle) - 1)); break;
        default: break;
      }
      return 0;
    }
    case WM_SETFOCUS:
      windowChanged(handle);
      notifyParent(handle, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      windowChanged(handle);
      notifyParent(handle, LBN_KILLFOCUS);
      return 0;
    case LB_RESETCONTENT:
      window->items.clear();
      window->selection = LB_ERR;
      window->topIndex = 0;
      windowChanged(handle);
      return 0;
    case LB_ADDSTRING: {
      const char* text = reinterpret_cast<const char*>(lParam);
      int at = count(*window);
      if ((window->style & LBS_SORT) != 0) {
        std::string line = text != nullptr ? text : "";
        at = static_cast<int>(std::upper_bound(window->items.begin(), window->items.end(), line, lessIgnoringCase) -
                              window->items.begin());
      }
      return insertString(handle, *window, at, text);
    }
    case LB_INSERTSTRING:
      return insertString(handle, *window, static_cast<int>(wParam), reinterpret_cast<const char*>(lParam));
    case LB_DELETESTRING: {
      int at = static_cast<int>(wParam);
      if (at < 0 || at >= count(*window)) return LB_ERR;
      window->items.erase(window->items.begin() + at);
      if (window->selection == at) window->selection = LB_ERR;
      if (window->selection > at) --window->selection;
      keepTopInRange(handle, *window);
      windowChanged(handle);
      return count(*window);
    }
    case LB_GETCOUNT:
      return count(*window);
    case LB_GETCURSEL:
      return window->selection;
    case LB_SETCURSEL: {
      int line = static_cast<int>(wParam);
      if (line < 0 || line >= count(*window)) {
        window->selection = LB_ERR;
        windowChanged(handle);
        return LB_ERR;
      }
      window->selection = line;
      showLine(handle, *window, line);
      windowChanged(handle);
      return line;
    }
    case LB_GETSEL:
      return static_cast<int>(wParam) == window->selection && window->selection != LB_ERR ? 1 : 0;
    case LB_GETTEXT: {
      int at = static_cast<int>(wParam);
      if (at < 0 || at >= count(*window) || lParam == 0) return LB_ERR;
      const std::string& line = window->items[static_cast<std::size_t>(at)];
      std::memcpy(reinterpret_cast<char*>(lParam), line.c_str(), line.size() + 1);
      return static_cast<LRESULT>(line.size());
    }
    case LB_GETTEXTLEN: {
      int at = static_cast<int>(wParam);
      if (at < 0 || at >= count(*window)) return LB_ERR;
      return static_cast<LRESULT>(window->items[static_cast<std::size_t>(at)].size());
    }
    case LB_SETTOPINDEX:
      if (static_cast<int>(wParam) >= count(*window) && count(*window) > 0) return LB_ERR;
      window->topIndex = static_cast<int>(wParam);
      keepTopInRange(handle, *window);
      windowChanged(handle);
      return 0;
    default:
      return DefWindowProcA(handle, message, wParam, lParam);
  }
}

}  // namespace win32
