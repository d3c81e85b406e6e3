// Redraws paced to the display: a view's pixels live in memory, so however
// often a program changes them, the view goes to the screen at most once per
// display refresh, and the program never waits for the screen.
#ifndef VORTALINE_WIN32_FLTK_REFRESH_H
#define VORTALINE_WIN32_FLTK_REFRESH_H

#include <FL/Fl_Window.H>

namespace fltkview {

// The view shows changed contents: drawn now when a refresh period has
// passed since the last paced redraw, else once the period is over.
void redrawSoon(Fl_Window* view);
// The view goes away; nothing is drawn for it any more.
void forgetRedraw(Fl_Window* view);

}  // namespace fltkview

#endif
