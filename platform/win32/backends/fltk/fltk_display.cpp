#include "fltk_display.h"

#include <FL/Fl.H>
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

}  // namespace win32
