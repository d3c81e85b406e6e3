// How the view's loops wait for the user: a short while, and never past the
// moment the next timer falls due.
#ifndef VORTALINE_WIN32_FLTK_WAIT_H
#define VORTALINE_WIN32_FLTK_WAIT_H

#include <FL/Fl.H>

#include <algorithm>

#include "../../src/timers.h"

namespace fltkview {

inline void waitBriefly() {
  constexpr double kLongest = 0.05;
  DWORD untilTimer = win32::millisecondsToNextTimer();
  double seconds = untilTimer == win32::kNoTimerDue ? kLongest : std::min(kLongest, untilTimer / 1000.0);
  Fl::wait(seconds);
}

}  // namespace fltkview

#endif
