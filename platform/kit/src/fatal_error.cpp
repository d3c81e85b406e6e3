#include <windows.h>

#include <cstdlib>

#include "../kit.h"

void exitWithError(const char* text) {
  // The box must show on the desktop, not behind a full-screen mode.
  restoreDisplay();
  showMouseCursor();
  MessageBoxA(nullptr, text != nullptr ? text : "", "MGL Fatal Error!", MB_OK | MB_ICONWARNING);
  std::exit(255);
}
