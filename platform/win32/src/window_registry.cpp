// Living windows: creation, destruction with owned windows and children,
// and the ancestry questions that input and the dialog manager ask.
#include <algorithm>
#include <map>
#include <memory>

#include "backend.h"
#include "window_model.h"
#include "window_surface.h"

namespace win32 {
namespace {

std::map<HWND, std::unique_ptr<Window>> windows;
std::vector<HWND> creationOrder;
std::uintptr_t nextHandle = 0x10000;

bool isTopLevel(const Window& window) { return window.parent == nullptr; }

void defaultTopLevelPlace(Window& window, int x, int y, int width, int height) {
  int screenWidth = 0;
  int screenHeight = 0;
  activeBackend().screenSize(&screenWidth, &screenHeight);
  if (x == CW_USEDEFAULT) {
    x = screenWidth / 8;
    y = screenHeight / 8;
  }
  if (width == CW_USEDEFAULT) {
    width = screenWidth * 3 / 4;
    height = screenHeight * 3 / 4;
  }
  window.rect = {x, y, x + width, y + height};
}

void destroyOne(HWND handle);

}  // namespace

Window* findWindow(HWND handle) {
  auto it = windows.find(handle);
  return it == windows.end() ? nullptr : it->second.get();
}

std::vector<HWND> allWindows() { return creationOrder; }

HWND topLevelOf(HWND handle) {
  Window* window = findWindow(handle);
  while (window != nullptr && window->parent != nullptr) window = findWindow(window->parent);
  return window != nullptr ? window->handle : nullptr;
}

bool isDescendant(HWND ancestor, HWND handle) {
  for (Window* window = findWindow(handle); window != nullptr; window = findWindow(window->parent)) {
    if (window->handle == ancestor) return true;
  }
  return false;
}

bool acceptsInput(HWND handle) {
  for (Window* window = findWindow(handle); window != nullptr; window = findWindow(window->parent)) {
    if ((window->style & WS_DISABLED) != 0 || (window->style & WS_VISIBLE) == 0) return false;
  }
  return handle != nullptr;
}

RECT frameInsets(const Window& window) {
  int side = 0;
  int top = 0;
  if (isTopLevel(window)) {
    if ((window.style & WS_THICKFRAME) != 0) {
      side = kSizingFrame;
    } else if ((window.style & (WS_DLGFRAME | DS_MODALFRAME)) != 0 || (window.exStyle & WS_EX_DLGMODALFRAME) != 0) {
      side = kDialogFrame;
    } else if ((window.style & WS_BORDER) != 0) {
      side = 1;
    }
    top = side + ((window.style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0);
  } else {
    // Bordered edit fields and list boxes take the sunken 3D edge of the
    // 95 look; a sunken static has a one-pixel edge.
    bool sunkenEdge = (window.exStyle & WS_EX_CLIENTEDGE) != 0 ||
                      ((window.style & WS_BORDER) != 0 &&
                       (window.kind == ControlKind::Edit || window.kind == ControlKind::ListBox));
    if (sunkenEdge) {
      side = kClientEdge;
    } else if ((window.style & WS_BORDER) != 0 ||
               (window.kind == ControlKind::Static && (window.style & SS_SUNKEN) != 0)) {
      side = 1;
    }
    top = side;
  }
  RECT insets{side, top, side, side};
  if (listShowsScrollBar(window)) insets.right += kScrollBarWidth;
  return insets;
}

bool listShowsScrollBar(const Window& window) {
  if (window.kind != ControlKind::ListBox || (window.style & WS_VSCROLL) == 0) return false;
  if ((window.style & LBS_DISABLENOSCROLL) != 0) return true;
  int edge = (window.style & WS_BORDER) != 0 || (window.exStyle & WS_EX_CLIENTEDGE) != 0 ? kClientEdge : 0;
  int lines = std::max(1, static_cast<int>(window.rect.bottom - window.rect.top - 2 * edge) / kListItemHeight);
  return static_cast<int>(window.items.size()) > lines;
}

Extent clientSize(const Window& window) {
  RECT insets = frameInsets(window);
  int width = window.rect.right - window.rect.left - insets.left - insets.right;
  int height = window.rect.bottom - window.rect.top - insets.top - insets.bottom;
  return {std::max(width, 0), std::max(height, 0)};
}

POINT clientOrigin(const Window& window) {
  RECT insets = frameInsets(window);
  POINT origin{window.rect.left + insets.left, window.rect.top + insets.top};
  if (window.parent != nullptr) {
    POINT parentOrigin = clientOrigin(*findWindow(window.parent));
    origin.x += parentOrigin.x;
    origin.y += parentOrigin.y;
  }
  return origin;
}

void windowChanged(HWND handle) {
  if (findWindow(handle) != nullptr) activeBackend().windowChanged(handle);
}

void notifyParent(HWND control, int code) {
  Window* window = findWindow(control);
  if (window == nullptr || window->parent == nullptr) return;
  SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(window->id, code), reinterpret_cast<LPARAM>(control));
}

namespace {

void destroyOne(HWND handle) {
  Window* window = findWindow(handle);
  if (window == nullptr || window->destroying) return;
  window->destroying = true;
  // Owned top-level windows go first, then the window itself gets
  // WM_DESTROY before its children do, as Win32 orders it.
  for (HWND other : std::vector<HWND>(creationOrder)) {
    Window* owned = findWindow(other);
    if (owned != nullptr && owned->owner == handle) destroyOne(other);
  }
  if ((window->style & WS_VISIBLE) != 0) {
    window->style &= ~WS_VISIBLE;
    windowChanged(handle);
  }
  SendMessageA(handle, WM_DESTROY, 0, 0);
  window = findWindow(handle);
  if (window == nullptr) return;
  for (HWND child : std::vector<HWND>(window->children)) destroyOne(child);
  forgetFocus(handle);
  activeBackend().windowDestroyed(handle);
  releaseWindowSurface(handle);
  window = findWindow(handle);
  if (window == nullptr) return;
  if (window->parent != nullptr) {
    Window* parent = findWindow(window->parent);
    if (parent != nullptr) {
      auto& siblings = parent->children;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    }
  }
  creationOrder.erase(std::remove(creationOrder.begin(), creationOrder.end(), handle), creationOrder.end());
  windows.erase(handle);
}

}  // namespace

HWND createWindow(const WindowClass& windowClass, DWORD exStyle, const char* text, DWORD style, int x, int y,
                  int width, int height, HWND parent, int id) {
  auto window = std::make_unique<Window>();
  HWND handle = reinterpret_cast<HWND>(nextHandle);
  nextHandle += 0x10;
  window->handle = handle;
  window->windowClass = &windowClass;
  window->kind = windowClass.kind;
  window->proc = windowClass.proc;
  window->exStyle = exStyle;
  window->text = text != nullptr ? text : "";
  bool child = (style & WS_CHILD) != 0 && parent != nullptr;
  window->style = style;
  if (child) {
    window->parent = parent;
    window->id = id;
    window->rect = {x, y, x + width, y + height};
  } else {
    window->owner = topLevelOf(parent);
    defaultTopLevelPlace(*window, x, y, width, height);
  }
  // A list box shows whole lines only, unless told otherwise: it gives up
  // the part of its height where a line would be cut, as Win32's does.
  if (child && window->kind == ControlKind::ListBox && (style & LBS_NOINTEGRALHEIGHT) == 0) {
    RECT insets = frameInsets(*window);
    int lineSpace = height - insets.top - insets.bottom;
    if (lineSpace > kListItemHeight) window->rect.bottom -= lineSpace % kListItemHeight;
  }
  Window* raw = window.get();
  windows[handle] = std::move(window);
  creationOrder.push_back(handle);
  if (child) findWindow(parent)->children.push_back(handle);
  Extent client = clientSize(*raw);
  resizeWindowSurface(handle, client.width, client.height);
  activeBackend().windowCreated(handle);
  if (SendMessageA(handle, WM_CREATE, 0, 0) == -1) {
    destroyOne(handle);
    return nullptr;
  }
  return handle;
}

void destroyWindowTree(HWND handle) { destroyOne(handle); }

void discardAllWindows() {
  for (auto it = creationOrder.rbegin(); it != creationOrder.rend(); ++it) {
    activeBackend().windowDestroyed(*it);
    releaseWindowSurface(*it);
    forgetFocus(*it);
  }
  creationOrder.clear();
  windows.clear();
}

void placeWindow(HWND handle, const RECT& rect) {
  Window* window = findWindow(handle);
  if (window == nullptr) return;
  Extent before = clientSize(*window);
  window->rect = rect;
  Extent after = clientSize(*window);
  if (before.width != after.width || before.height != after.height) {
    resizeWindowSurface(handle, after.width, after.height);
    SendMessageA(handle, WM_SIZE, 0, MAKELPARAM(after.width, after.height));
    if (window->windowClass != nullptr && (window->windowClass->style & (CS_HREDRAW | CS_VREDRAW)) != 0) {
      window->invalid = true;
    }
  }
  windowChanged(handle);
}

}  // namespace win32
