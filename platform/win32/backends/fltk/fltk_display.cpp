#include "fltk_display.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <unistd.h>

namespace win32 {

void ensureFltkDisplay() {
  if (fl_display != nullptr) return;
  Display* display = nullptr;
  for (int attempt = 0; attempt < 20 && display == nullptr; ++attempt) {
    display = XOpenDisplay(nullptr);
    if (display == nullptr) usleep(50000);
  }
  if (display != nullptr) {
    fl_open_display(display);
  } else {
    fl_open_display();  // says why there is no display and ends the program
  }
}

void giveInputFocus(Fl_Window* window) {
  if (window == nullptr || !window->shown()) return;
  // Focus can only go to a window the server shows already.
  window->wait_for_expose();
  XSetInputFocus(fl_display, fl_xid(window), RevertToPointerRoot, CurrentTime);
  XFlush(fl_display);
}

}  // namespace win32
