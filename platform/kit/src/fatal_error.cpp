#include <windows.h>

#include <cstdlib>

#include "../kit.h"
#include "framework_state.h"

void exitWithError(const char* text) {
  // The box must show on the desktop, not behind a full-screen mode.
  restoreDisplay();
  showMouseCursor();
  // Nothing reads SDL's events while the box waits, so SDL's signal handlers
  // would swallow a termination request: SDL goes now, and they with it.
  kit::shutDownVideo();
  MessageBoxA(nullptr, text != nullptr ? text : "", "MGL Fatal Error!", MB_OK | MB_ICONWARNING);
  std::exit(255);
}
