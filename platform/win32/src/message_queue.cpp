// The thread's message queue: posted messages in order, then the quit
// request, then a paint for each window that needs one, then the timers.
#include <deque>

#include "backend.h"
#include "timers.h"
#include "window_model.h"

namespace {

std::deque<MSG> posted;
bool quitRequested = false;
int quitCode = 0;
DWORD clock = 0;

bool matches(const MSG& message, HWND window, UINT first, UINT last) {
  if (window != nullptr && !win32::isDescendant(window, message.hwnd)) return false;
  if (first == 0 && last == 0) return true;
  return message.message >= first && message.message <= last;
}

bool takePosted(LPMSG message, HWND window, UINT first, UINT last, bool remove) {
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    if (!matches(*it, window, first, last)) continue;
    *message = *it;
    if (remove) posted.erase(it);
    return true;
  }
  return false;
}

bool takePaint(LPMSG message, HWND window, bool remove) {
  for (HWND handle : win32::allWindows()) {
    win32::Window* candidate = win32::findWindow(handle);
    if (!candidate->invalid || !IsWindowVisible(handle)) continue;
    MSG paint{handle, WM_PAINT, 0, 0, clock, {0, 0}};
    if (!matches(paint, window, WM_PAINT, WM_PAINT)) continue;
    // Taking the paint validates the window, so a procedure that paints
    // nothing does not get it again and again.
    if (remove) candidate->invalid = false;
    *message = paint;
    return true;
  }
  return false;
}

}  // namespace

void win32::discardQueuedMessages() {
  posted.clear();
  quitRequested = false;
  discardTimers();
}

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window != nullptr && win32::findWindow(window) == nullptr) return FALSE;
  posted.push_back({window, message, wParam, lParam, ++clock, {0, 0}});
  return TRUE;
}

void WINAPI PostQuitMessage(int exitCode) {
  quitRequested = true;
  quitCode = exitCode;
}

BOOL WINAPI PeekMessageA(LPMSG message, HWND window, UINT first, UINT last, UINT remove) {
  if (message == nullptr) return FALSE;
  win32::activeBackend().pollInput();
  bool take = (remove & PM_REMOVE) != 0;
  if (takePosted(message, window, first, last, take)) return TRUE;
  if (quitRequested && (first == 0 && last == 0 ? true : (WM_QUIT >= first && WM_QUIT <= last))) {
    *message = {nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0, clock, {0, 0}};
    if (take) quitRequested = false;
    return TRUE;
  }
  if ((first == 0 && last == 0) || (WM_PAINT >= first && WM_PAINT <= last)) {
    if (takePaint(message, window, take)) return TRUE;
  }
  auto accept = [&](const MSG& timer) { return matches(timer, window, first, last); };
  return win32::takeTimerMessage(message, accept, take) ? TRUE : FALSE;
}

BOOL WINAPI GetMessageA(LPMSG message, HWND window, UINT first, UINT last) {
  if (message == nullptr) return -1;
  for (;;) {
    if (PeekMessageA(message, window, first, last, PM_REMOVE)) return message->message != WM_QUIT;
    INT_PTR answer = 0;
    if (!win32::activeBackend().waitForInput(nullptr, &answer)) {
      // Nothing will ever come: end the loop as a quit request would.
      *message = {nullptr, WM_QUIT, static_cast<WPARAM>(answer), 0, clock, {0, 0}};
      return FALSE;
    }
  }
}

BOOL WINAPI TranslateMessage(const MSG* message) {
  // Input keeps the character a key types in the scan-code byte of lParam,
  // where a keyboard layout would look it up.
  if (message == nullptr || message->message != WM_KEYDOWN) return FALSE;
  char typed = static_cast<char>((message->lParam >> 16) & 0xFF);
  if (typed == 0) return FALSE;
  // The character comes next, before anything posted after the key.
  posted.push_front({message->hwnd, WM_CHAR, static_cast<unsigned char>(typed), message->lParam, ++clock, {0, 0}});
  return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* message) {
  if (message == nullptr) return 0;
  if (message->message == WM_TIMER && message->lParam != 0) {
    // A timer with a procedure of its own calls it instead of the window's.
    if (message->hwnd != nullptr && win32::findWindow(message->hwnd) == nullptr) return 0;
    reinterpret_cast<TIMERPROC>(message->lParam)(message->hwnd, WM_TIMER, message->wParam, win32::tickCount());
    return 0;
  }
  if (win32::findWindow(message->hwnd) == nullptr) return 0;
  return SendMessageA(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT WINAPI SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  win32::Window* window = win32::findWindow(handle);
  if (window == nullptr || window->proc == nullptr) return 0;
  return window->proc(handle, message, wParam, lParam);
}
