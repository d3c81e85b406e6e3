// The scripted user: actions for modal loops and the input a test gives.
#include <algorithm>
#include <deque>

#include "../../src/scroll_bar_layout.h"
#include "../../src/user_input.h"
#include "headless_internal.h"

namespace headless {
namespace {

std::deque<Action> actions;
std::vector<HWND> modalDialogs;  // whose loops run the actions now running
bool pumping = false;
IdleHook idleHook;
int idlePasses = 0;
bool inIdleHook = false;

bool modalDialogRunning() {
  for (HWND handle : win32::allWindows()) {
    const win32::Window* window = win32::findWindow(handle);
    if (window->modal && !window->dialogEnded) return true;
  }
  return false;
}

struct Point {
  HWND topLevel;
  POINT client;  // in the top-level window's client area
};

Point pointIn(HWND window, int x, int y) {
  HWND top = win32::topLevelOf(window);
  POINT topOrigin = win32::clientOrigin(*win32::findWindow(top));
  POINT own = win32::clientOrigin(*win32::findWindow(window));
  return {top, {own.x - topOrigin.x + x, own.y - topOrigin.y + y}};
}

void press(const Point& at) {
  win32::mouseDown(at.topLevel, at.client);
  win32::mouseUp(at.topLevel, at.client);
}

// Where the held mouse is, for its release.
Point pointer{nullptr, {0, 0}};

// The point in a scroll bar's client area of the part that sends a code;
// false for a code no part sends.
bool scrollPartPoint(HWND bar, int code, POINT* point) {
  win32::Window* window = win32::findWindow(bar);
  if (window == nullptr) return false;
  RECT client;
  GetClientRect(bar, &client);
  win32::ScrollBarLayout layout =
      win32::layOutScrollBar(client.right, client.bottom, window->scrollMin, window->scrollMax, window->scrollPos);
  int y = 0;
  switch (code) {
    case SB_LINEUP: y = layout.arrowHeight / 2; break;
    case SB_LINEDOWN: y = client.bottom - 1 - layout.arrowHeight / 2; break;
    case SB_PAGEUP: y = (layout.trackTop + layout.thumbTop) / 2; break;
    case SB_PAGEDOWN: y = (layout.thumbTop + layout.thumbHeight + layout.trackBottom) / 2; break;
    default: return false;
  }
  *point = {client.right / 2, y};
  return true;
}

}  // namespace

bool runNextAction(HWND dialog) {
  if (actions.empty()) return false;
  Action action = std::move(actions.front());
  actions.pop_front();
  modalDialogs.push_back(dialog);
  action(dialog);
  modalDialogs.pop_back();
  return true;
}

void forgetActions() {
  actions.clear();
  idleHook = nullptr;
  idlePasses = 0;
  pointer = {nullptr, {0, 0}};
}

void onIdle(IdleHook hook) {
  idleHook = std::move(hook);
  idlePasses = 0;
}

void runIdleHook() {
  if (!idleHook || inIdleHook || pumping || !modalDialogs.empty() || modalDialogRunning()) return;
  inIdleHook = true;
  MSG queued;
  bool empty = !PeekMessageA(&queued, nullptr, 0, 0, PM_NOREMOVE);
  if (empty) {
    // A copy, so a hook that replaces itself does not pull the running
    // function from under its own feet.
    IdleHook hook = idleHook;
    hook(++idlePasses);
  }
  inIdleHook = false;
}

void queueActions(std::initializer_list<Action> more) { actions.insert(actions.end(), more.begin(), more.end()); }

std::size_t pendingActions() { return actions.size(); }

void pumpMessages() {
  if (pumping) return;
  pumping = true;
  // Inside an action the messages go as the waiting modal loop would take
  // them: through its dialog's keyboard handling first.
  HWND dialog = modalDialogs.empty() ? nullptr : modalDialogs.back();
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (dialog != nullptr && IsWindow(dialog) && IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  pumping = false;
}

void handleInputNow() {
  // In an idle hook the polling loop that called it takes the input itself.
  if (!inIdleHook) pumpMessages();
}

void clickAt(HWND window, int x, int y) {
  if (win32::findWindow(window) == nullptr) return;
  press(pointIn(window, x, y));
  handleInputNow();
}

void click(HWND control) {
  RECT client;
  if (!GetClientRect(control, &client)) return;
  clickAt(control, client.right / 2, client.bottom / 2);
}

void clickListLine(HWND list, int line) {
  win32::Window* window = win32::findWindow(list);
  if (window == nullptr) return;
  RECT client;
  GetClientRect(list, &client);
  int lines = std::max(1, static_cast<int>(client.bottom) / win32::kListItemHeight);
  if (line >= 0 && (line < window->topIndex || line >= window->topIndex + lines)) {
    SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(line), 0);
  }
  clickAt(list, 4, (line - window->topIndex) * win32::kListItemHeight + win32::kListItemHeight / 2);
}

void clickScrollBar(HWND bar, int code) {
  POINT at;
  if (scrollPartPoint(bar, code, &at)) clickAt(bar, at.x, at.y);
}

void holdScrollBar(HWND bar, int code) {
  POINT at;
  if (scrollPartPoint(bar, code, &at)) pressAt(bar, at.x, at.y);
}

void doubleClickAt(HWND window, int x, int y) {
  if (win32::findWindow(window) == nullptr) return;
  Point at = pointIn(window, x, y);
  press(at);
  win32::mouseDown(at.topLevel, at.client, true);
  win32::mouseUp(at.topLevel, at.client);
  handleInputNow();
}

void pressAt(HWND window, int x, int y) {
  if (win32::findWindow(window) == nullptr) return;
  pointer = pointIn(window, x, y);
  win32::mouseDown(pointer.topLevel, pointer.client);
  handleInputNow();
}

void moveMouseTo(HWND window, int x, int y) {
  if (win32::findWindow(window) == nullptr) return;
  pointer = pointIn(window, x, y);
  win32::mouseMove(pointer.topLevel, pointer.client);
  handleInputNow();
}

void releaseMouse() {
  if (pointer.topLevel == nullptr) return;
  win32::mouseUp(pointer.topLevel, pointer.client);
  pointer = {nullptr, {0, 0}};
  handleInputNow();
}

void dragScrollThumb(HWND bar, int pos) {
  win32::Window* window = win32::findWindow(bar);
  if (window == nullptr) return;
  RECT client;
  GetClientRect(bar, &client);
  win32::ScrollBarLayout from =
      win32::layOutScrollBar(client.right, client.bottom, window->scrollMin, window->scrollMax, window->scrollPos);
  win32::ScrollBarLayout to =
      win32::layOutScrollBar(client.right, client.bottom, window->scrollMin, window->scrollMax, pos);
  int x = client.right / 2;
  Point start = pointIn(bar, x, from.thumbTop + from.thumbHeight / 2);
  Point end = pointIn(bar, x, to.thumbTop + to.thumbHeight / 2);
  win32::mouseDown(start.topLevel, start.client);
  win32::mouseMove(end.topLevel, end.client);
  win32::mouseUp(end.topLevel, end.client);
  handleInputNow();
}

void focus(HWND control) {
  SetFocus(control);
  handleInputNow();
}

void typeText(HWND control, const std::string& text) {
  // A user can neither focus nor type into a disabled or hidden control.
  if (!win32::acceptsInput(control)) return;
  if (GetFocus() != control) {
    SetFocus(control);
    // As a user would click behind the last character to type there.
    win32::Window* window = win32::findWindow(control);
    if (window != nullptr && window->kind == win32::ControlKind::Edit && GetFocus() == control) {
      auto end = static_cast<WPARAM>(window->text.size());
      SendMessageA(control, EM_SETSEL, end, static_cast<LPARAM>(end));
    }
  }
  HWND top = win32::topLevelOf(control);
  for (char typed : text) {
    unsigned char c = static_cast<unsigned char>(typed);
    // Letters and digits are their own virtual keys; other characters come
    // from keys the layer has no code for.
    int key = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ? c : 0;
    win32::keyStroke(top, key, typed, c >= 'A' && c <= 'Z');
  }
  handleInputNow();
}

void pressKey(HWND window, int virtualKey, bool shift) {
  if (win32::findWindow(window) == nullptr) return;
  win32::keyStroke(win32::topLevelOf(window), virtualKey, shift ? 0 : win32::characterOfKey(virtualKey), shift);
  handleInputNow();
}

void pressKeyWith(HWND window, int virtualKey, unsigned modifiers) {
  if (win32::findWindow(window) == nullptr) return;
  bool shift = (modifiers & kShift) != 0;
  bool control = (modifiers & kControl) != 0;
  bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
  char typed = win32::characterOfKey(virtualKey);
  if (shift) typed = letter ? static_cast<char>(virtualKey) : 0;
  if (control) typed = letter ? static_cast<char>(virtualKey - 'A' + 1) : 0;
  win32::keyStroke(win32::topLevelOf(window), virtualKey, typed, shift, control);
  handleInputNow();
}

bool closeWindow(HWND window) {
  bool hasBox = win32::closeBox(win32::topLevelOf(window));
  handleInputNow();
  return hasBox;
}

}  // namespace headless
