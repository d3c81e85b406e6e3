// The dialog manager's keyboard: Tab through the tab stops, Esc as Cancel,
// Enter as the focused push button or the default one, and the arrow keys
// through the radio buttons of a group.
#include <algorithm>

#include "user_input.h"
#include "window_model.h"

namespace {

using win32::findWindow;
using win32::Window;

bool isPushButton(HWND handle) {
  Window* window = findWindow(handle);
  if (window == nullptr || window->kind != win32::ControlKind::Button) return false;
  DWORD type = window->style & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool canTakeTab(HWND handle) {
  Window* window = findWindow(handle);
  return (window->style & WS_TABSTOP) != 0 && (window->style & WS_VISIBLE) != 0 &&
         (window->style & WS_DISABLED) == 0;
}

void moveToNextTabStop(HWND dialog, bool backwards) {
  std::vector<HWND> order = findWindow(dialog)->children;
  if (backwards) std::reverse(order.begin(), order.end());
  HWND focus = GetFocus();
  auto current = std::find_if(order.begin(), order.end(), [&](HWND child) { return win32::isDescendant(child, focus); });
  std::size_t start = current == order.end() ? 0 : static_cast<std::size_t>(current - order.begin()) + 1;
  for (std::size_t step = 0; step < order.size(); ++step) {
    HWND candidate = order[(start + step) % order.size()];
    if (!canTakeTab(candidate)) continue;
    SetFocus(candidate);
    // Tabbing into an edit field selects its whole text.
    Window* window = findWindow(candidate);
    if (window != nullptr && window->kind == win32::ControlKind::Edit && GetFocus() == candidate) {
      SendMessageA(candidate, EM_SETSEL, 0, -1);
    }
    return;
  }
}

bool isRadioButton(const Window* window) {
  if (window == nullptr || window->kind != win32::ControlKind::Button) return false;
  DWORD type = window->style & BS_TYPEMASK;
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The radio buttons that a user can reach in the group of a control: the
// group runs from the last WS_GROUP control at or before it to the next.
std::vector<HWND> radioGroupOf(HWND control) {
  const std::vector<HWND>& siblings = findWindow(findWindow(control)->parent)->children;
  std::size_t at = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), control) - siblings.begin());
  std::size_t first = at;
  while (first > 0 && (findWindow(siblings[first])->style & WS_GROUP) == 0) --first;
  std::vector<HWND> group;
  for (std::size_t i = first; i < siblings.size(); ++i) {
    Window* sibling = findWindow(siblings[i]);
    if (i > first && (sibling->style & WS_GROUP) != 0) break;
    if (isRadioButton(sibling) && (siblings[i] == control || win32::acceptsInput(siblings[i]))) {
      group.push_back(siblings[i]);
    }
  }
  return group;
}

// Up and Left go to the group's previous radio button, Down and Right to
// the next, round from the last to the first. The button gets the focus
// and is clicked: an automatic one checks itself, and the parent gets the
// BN_CLICKED of a click either way.
bool moveInRadioGroup(HWND dialog, WPARAM key) {
  HWND focus = GetFocus();
  if (!win32::isDescendant(dialog, focus) || focus == dialog || !isRadioButton(findWindow(focus))) return false;
  std::vector<HWND> group = radioGroupOf(focus);
  auto at = std::find(group.begin(), group.end(), focus);
  std::size_t index = static_cast<std::size_t>(at - group.begin());
  bool forward = key == VK_DOWN || key == VK_RIGHT;
  HWND next = group[(index + (forward ? 1 : group.size() - 1)) % group.size()];
  if (next == focus) return true;
  SetFocus(next);
  if (GetFocus() == next) SendMessageA(next, BM_CLICK, 0, 0);
  return true;
}

void sendCommand(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  // A disabled button's command cannot be given from the keyboard either.
  if (control != nullptr && !IsWindowEnabled(control)) return;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

bool handleKey(HWND dialog, const MSG& message) {
  switch (message.wParam) {
    case VK_TAB:
      moveToNextTabStop(dialog, win32::shiftIn(message.lParam));
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      return moveInRadioGroup(dialog, message.wParam);
    case VK_ESCAPE:
      sendCommand(dialog, IDCANCEL);
      return true;
    case VK_RETURN: {
      HWND focus = GetFocus();
      if (win32::isDescendant(dialog, focus) && isPushButton(focus)) {
        sendCommand(dialog, findWindow(focus)->id);
      } else {
        sendCommand(dialog, LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)));
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG message) {
  if (message == nullptr || findWindow(dialog) == nullptr) return FALSE;
  if (!win32::isDescendant(dialog, message->hwnd)) return FALSE;
  if (message->message == WM_KEYDOWN && handleKey(dialog, *message)) return TRUE;
  if (message->message == WM_CHAR && (message->wParam == '\t' || message->wParam == '\r' || message->wParam == 27)) {
    return TRUE;
  }
  TranslateMessage(message);
  DispatchMessageA(message);
  return TRUE;
}
