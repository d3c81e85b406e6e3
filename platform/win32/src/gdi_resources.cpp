// GetGuiResources: how many GDI objects the process holds, the way a leak
// shows on Windows.
#include "gdi_state.h"

DWORD WINAPI GetGuiResources(HANDLE process, DWORD flags) {
  if (process != GetCurrentProcess() || flags != GR_GDIOBJECTS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return static_cast<DWORD>(win32::gdi::liveObjectCount() + win32::gdi::liveContextCount());
}
