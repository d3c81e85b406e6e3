// MsgWaitForMultipleObjects for a loop with nothing to do: the view sleeps
// until the user gives input or the timeout passes. The layer has no kernel
// objects to wait on, so only the queue's own wake-up is served.
#include <windows.h>

#include "backend.h"

DWORD WINAPI MsgWaitForMultipleObjects(DWORD count, const HANDLE*, BOOL, DWORD milliseconds, DWORD wakeMask) {
  if (count != 0 || wakeMask == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  // Every kind of input becomes a queued message here, so any mask is woken
  // by all of them.
  return win32::activeBackend().waitForMessage(milliseconds) ? WAIT_OBJECT_0 + count : WAIT_TIMEOUT;
}
