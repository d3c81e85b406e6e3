// Placeholder view until the FLTK windows land: the box goes to stderr.
#include <cstdio>

#include "../../src/backend.h"

namespace {

int showMessageBox(HWND, const char* text, const char* caption, UINT style) {
  std::fprintf(stderr, "[%s] %s\n", caption, text);
  return (style & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
}
void screenSize(int* w, int* h) { *w = 1280; *h = 1024; }
void ignore(HWND) {}
void poll() {}
bool wait(HWND, INT_PTR* a) { *a = IDCANCEL; return false; }

}  // namespace

namespace win32 {
const Backend fltkBackend = {"fltk", showMessageBox, screenSize, ignore, ignore, ignore, poll, wait};
}
