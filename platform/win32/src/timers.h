// Window timers: SetTimer's timers fall due by the backend's clock, and the
// queue hands them out as WM_TIMER after every other message and paint.
#ifndef VORTALINE_WIN32_TIMERS_H
#define VORTALINE_WIN32_TIMERS_H

#include <windows.h>

#include <functional>

namespace win32 {

// No timer is running: a wait may last until the user does something.
constexpr DWORD kNoTimerDue = 0xFFFFFFFF;

// The layer's clock (the backend's) in milliseconds.
DWORD tickCount();
// How long from now until the next timer falls due, 0 when one is due
// already, kNoTimerDue when none runs. A view's wait for input must end by
// then, so that the waiting loop delivers the timer on time.
DWORD millisecondsToNextTimer();
// From PeekMessageA: a WM_TIMER of a due timer that accept takes, in the
// order the timers were set. Taking it (remove) lets the timer fall due
// again; a timer due several times meanwhile gives one message.
bool takeTimerMessage(MSG* message, const std::function<bool(const MSG&)>& accept, bool remove);
// Every timer goes, without a message (a fresh start for tests).
void discardTimers();

}  // namespace win32

#endif
