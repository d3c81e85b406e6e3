// The dialog manager's keyboard: Tab through the tab stops, Esc as Cancel,
// Enter as the focused push button or the default one.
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
    Window* window = findWindow(candidate);
    // Tabbing into an edit field selects its whole text.
    if (window->kind == win32::ControlKind::Edit) SendMessageA(candidate, EM_SETSEL, 0, -1);
    SetFocus(candidate);
    return;
  }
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
      moveToNextTabStop(dialog, win32::shiftHeld());
      return true;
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
