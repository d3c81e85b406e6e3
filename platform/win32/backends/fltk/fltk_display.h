#ifndef VORTALINE_WIN32_FLTK_DISPLAY_H
#define VORTALINE_WIN32_FLTK_DISPLAY_H

namespace win32 {

// Opens FLTK's connection to the X display once. An X server may turn away
// a connection made right after another one closed and take it a moment
// later, so it is tried a few times before FLTK reports that there is none.
void ensureFltkDisplay();

}  // namespace win32

#endif
