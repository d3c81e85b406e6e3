// A loop with nothing to do sleeps on the display connection: X events and
// the view's own timeouts (a paced redraw) wake it, else the timeout does.
#include <FL/Fl.H>

#include <windows.h>

#include "fltk_display.h"

namespace fltkview {

bool waitForMessage(DWORD timeoutMs) {
  win32::ensureFltkDisplay();
  const double seconds = timeoutMs == INFINITE ? 1e9 : timeoutMs / 1000.0;
  return Fl::wait(seconds) > 0;
}

}  // namespace fltkview
