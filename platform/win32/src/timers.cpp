#include "timers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "backend.h"
#include "window_model.h"

namespace win32 {
namespace {

struct Timer {
  HWND window;
  UINT_PTR id;
  UINT elapse;
  DWORD due;   // when it falls due next
  bool ready;  // fell due and its WM_TIMER waits to be taken
  TIMERPROC proc;
};

std::vector<Timer> timers;  // in the order they were set
// Ids of timers without a window come from their own range, as Win32's do.
UINT_PTR nextThreadTimerId = 0x7FF0;

bool reached(DWORD now, DWORD moment) { return static_cast<std::int32_t>(now - moment) >= 0; }

// Timers of windows that are gone go with them; due ones become ready.
void update() {
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [](const Timer& t) { return t.window != nullptr && findWindow(t.window) == nullptr; }),
               timers.end());
  DWORD now = tickCount();
  for (Timer& timer : timers) {
    if (!reached(now, timer.due)) continue;
    // However late it is looked at, a due timer is one message, and the
    // next period counts from now.
    timer.ready = true;
    timer.due = now + timer.elapse;
  }
}

Timer* findTimer(HWND window, UINT_PTR id) {
  for (Timer& timer : timers) {
    if (timer.window == window && timer.id == id) return &timer;
  }
  return nullptr;
}

}  // namespace

DWORD tickCount() { return activeBackend().tickCount(); }

DWORD millisecondsToNextTimer() {
  update();
  DWORD now = tickCount();
  DWORD soonest = kNoTimerDue;
  for (const Timer& timer : timers) {
    if (timer.ready) return 0;
    soonest = std::min(soonest, timer.due - now);
  }
  return soonest;
}

bool takeTimerMessage(MSG* message, const std::function<bool(const MSG&)>& accept, bool remove) {
  update();
  for (Timer& timer : timers) {
    if (!timer.ready) continue;
    MSG candidate{timer.window, WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.proc), tickCount(), {0, 0}};
    if (!accept(candidate)) continue;
    if (remove) timer.ready = false;
    *message = candidate;
    return true;
  }
  return false;
}

void discardTimers() { timers.clear(); }

}  // namespace win32

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC timerProc) {
  if (window != nullptr && win32::findWindow(window) == nullptr) {
    SetLastError(1400);  // ERROR_INVALID_WINDOW_HANDLE
    return 0;
  }
  elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  if (window == nullptr) id = win32::nextThreadTimerId++;
  DWORD due = win32::tickCount() + elapse;
  win32::Timer* timer = win32::findTimer(window, id);
  if (timer != nullptr) {
    // Setting a running timer again starts it over.
    *timer = {window, id, elapse, due, false, timerProc};
  } else {
    win32::timers.push_back({window, id, elapse, due, false, timerProc});
  }
  return window == nullptr || id != 0 ? id : 1;
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR id) {
  auto& timers = win32::timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const win32::Timer& t) { return t.window == window && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}
