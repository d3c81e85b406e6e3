// Push buttons, check boxes, radio buttons and group boxes.
#include "window_model.h"

namespace win32 {
namespace {

DWORD typeOf(const Window& window) { return window.style & BS_TYPEMASK; }

bool isGroupBox(const Window& window) { return typeOf(window) == BS_GROUPBOX; }

void uncheckRadioGroup(HWND button) {
  // The group runs from the last WS_GROUP control before the button to the
  // next one; automatic radio buttons in it are cleared.
  Window* window = findWindow(button);
  Window* parent = findWindow(window->parent);
  const std::vector<HWND>& siblings = parent->children;
  std::size_t at = 0;
  while (siblings[at] != button) ++at;
  std::size_t first = at;
  while (first > 0 && (findWindow(siblings[first])->style & WS_GROUP) == 0) --first;
  for (std::size_t i = first; i < siblings.size(); ++i) {
    Window* sibling = findWindow(siblings[i]);
    if (i > first && (sibling->style & WS_GROUP) != 0) break;
    if (siblings[i] != button && sibling->kind == ControlKind::Button && typeOf(*sibling) == BS_AUTORADIOBUTTON) {
      SendMessageA(siblings[i], BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
}

void click(HWND button) {
  Window* window = findWindow(button);
  switch (typeOf(*window)) {
    case BS_AUTOCHECKBOX:
      SendMessageA(button, BM_SETCHECK, window->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
      break;
    case BS_AUTO3STATE:
      SendMessageA(button, BM_SETCHECK, (window->check + 1) % 3, 0);
      break;
    case BS_AUTORADIOBUTTON:
      uncheckRadioGroup(button);
      SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
      break;
    default:
      // Plain check boxes and radio buttons only report; the code sets them.
      break;
  }
  notifyParent(button, BN_CLICKED);
}

bool inside(HWND button, LPARAM point) {
  RECT client;
  GetClientRect(button, &client);
  int x = static_cast<short>(LOWORD(point));
  int y = static_cast<short>(HIWORD(point));
  return x >= 0 && y >= 0 && x < client.right && y < client.bottom;
}

}  // namespace

LRESULT CALLBACK buttonProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = findWindow(handle);
  if (window == nullptr) return 0;
  switch (message) {
    case WM_LBUTTONDOWN:
      if (isGroupBox(*window)) return 0;
      SetFocus(handle);
      window = findWindow(handle);
      if (window == nullptr) return 0;
      window->pushed = true;
      windowChanged(handle);
      return 0;
    case WM_LBUTTONUP:
      if (!window->pushed) return 0;
      window->pushed = false;
      windowChanged(handle);
      if (inside(handle, lParam)) click(handle);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && !isGroupBox(*window)) click(handle);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      windowChanged(handle);
      return 0;
    case BM_GETCHECK:
      return window->check;
    case BM_SETCHECK: {
      UINT check = static_cast<UINT>(wParam);
      DWORD type = typeOf(*window);
      if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_GROUPBOX) return 0;
      if (check > BST_INDETERMINATE || (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)) {
        check = BST_CHECKED;
      }
      if (window->check != check) {
        window->check = check;
        windowChanged(handle);
      }
      return 0;
    }
    case BM_GETSTATE:
      return window->check | (window->pushed ? 0x0004 : 0) | (GetFocus() == handle ? 0x0008 : 0);
    case BM_CLICK:
      if (!isGroupBox(*window) && IsWindowEnabled(handle)) click(handle);
      return 0;
    default:
      return DefWindowProcA(handle, message, wParam, lParam);
  }
}

LRESULT CALLBACK staticProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(handle, message, wParam, lParam);
}

}  // namespace win32
