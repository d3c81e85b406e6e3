#ifndef VORTALINE_WIN32_FLTK_DISPLAY_H
#define VORTALINE_WIN32_FLTK_DISPLAY_H

class Fl_Window;

namespace win32 {

// Opens FLTK's connection to the X display once. An X server may turn away
// a connection made right after another one closed and take it a moment
// later, so it is tried a few times before FLTK reports that there is none.
void ensureFltkDisplay();

// Gives a shown window the keyboard, as Windows activates a window it shows.
// Without a window manager nobody else would: after a program's own focused
// window closes (a full-screen saver's, say) the server may leave the
// keyboard with no window at all. A window manager may still move it.
void giveInputFocus(Fl_Window* window);

}  // namespace win32

#endif
