// A loop with nothing to do sleeps on the display connection: X events and
// the view's own timeouts (a paced redraw) wake it, else the timeout does,
// or sooner the moment a timer falls due, so WM_TIMER is never held back.
#include <FL/Fl.H>

#include <windows.h>

#include "../../src/timers.h"
#include "fltk_display.h"

namespace fltkview {

bool waitForMessage(DWORD timeoutMs) {
  win32::ensureFltkDisplay();
  DWORD untilTimer = win32::millisecondsToNextTimer();
  bool timerFirst = untilTimer != win32::kNoTimerDue && (timeoutMs == INFINITE || untilTimer < timeoutMs);
  DWORD wait = timerFirst ? untilTimer : timeoutMs;
  const double seconds = wait == INFINITE ? 1e9 : wait / 1000.0;
  bool input = Fl::wait(seconds) > 0;
  return input || (timerFirst && win32::millisecondsToNextTimer() == 0);
}

}  // namespace fltkview
