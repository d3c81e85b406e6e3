// The contract between the window model and a view of it. Each member says
// when the model calls it; a backend fills all of them.
#ifndef VORTALINE_WIN32_BACKEND_H
#define VORTALINE_WIN32_BACKEND_H

#include <windows.h>

namespace win32 {

struct Backend {
  const char* name;
  // MessageBoxA: shows the box modally to its owner and returns the answer.
  int (*messageBox)(HWND owner, const char* text, const char* caption, UINT style);
};

// The backend is chosen by name only: VORTALINE_WIN32_BACKEND=headless, or
// headless::activate(); otherwise the real one on the display.
const Backend& activeBackend();
void selectBackend(const Backend& backend);

extern const Backend headlessBackend;
extern const Backend fltkBackend;

}  // namespace win32

#endif
