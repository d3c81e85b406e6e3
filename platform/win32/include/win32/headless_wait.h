// Test API of the headless backend for a program's loop that waits while it
// has nothing to do (MsgWaitForMultipleObjects): such a wait returns at once,
// as if its timeout had passed, so no test waits on real time, and every
// wait is counted so that a test can tell a sleeping loop from a busy one.
#ifndef VORTALINE_WIN32_HEADLESS_WAIT_H
#define VORTALINE_WIN32_HEADLESS_WAIT_H

#include <windows.h>

namespace headless {

struct MessageWaits {
  int count = 0;            // waits since the process started
  DWORD lastTimeoutMs = 0;  // the timeout the last one asked for
};
MessageWaits messageWaits();

}  // namespace headless

#endif
