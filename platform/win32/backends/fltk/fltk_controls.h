// Each control kind drawn from its model state in the 95 look.
#ifndef VORTALINE_WIN32_FLTK_CONTROLS_H
#define VORTALINE_WIN32_FLTK_CONTROLS_H

#include "../../src/window_model.h"

namespace fltkview {

// x, y: the control's window rectangle's top-left in view coordinates.
void drawControl(const win32::Window& control, int x, int y);
// pressedPart: the scroll code of the part the mouse holds down, -1 none.
void drawScrollBar(int x, int y, int w, int h, int minPos, int maxPos, int pos, bool enabled, int pressedPart = -1);

}  // namespace fltkview

#endif
