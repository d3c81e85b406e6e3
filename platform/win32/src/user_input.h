// What the user does, in the model's terms. Both views report through
// these, so a click or a key behaves the same whichever shows the windows.
// Each posts the messages the input makes; the caller's loop handles them.
#ifndef VORTALINE_WIN32_USER_INPUT_H
#define VORTALINE_WIN32_USER_INPUT_H

#include <windows.h>

namespace win32 {

// Mouse button pressed, moved or released at a point of a top-level
// window's client area. The control under the press holds the mouse until
// the release.
// doubleClick: the view saw this press as the second of a double click; a
// window of a class with CS_DBLCLKS then gets WM_LBUTTONDBLCLK for it.
void mouseDown(HWND topLevel, POINT client, bool doubleClick = false);
void mouseMove(HWND topLevel, POINT client);
void mouseUp(HWND topLevel, POINT client);
// A key pressed and released: it goes to the focus when that lies in the
// window, else to the window. typed is the character it types, 0 for none.
// Shift and Ctrl ride with the key's messages (see shiftIn, controlIn).
void keyStroke(HWND topLevel, int virtualKey, char typed, bool shift, bool control = false);
// The close box; false when the window has none.
bool closeBox(HWND topLevel);
// The view moved the window on the screen.
void windowMovedTo(HWND topLevel, int x, int y);
// The character a virtual key types without shift, 0 for none.
char characterOfKey(int virtualKey);
// Shift was held with the last key stroke given.
bool shiftHeld();
// Whether Shift or Ctrl was held with the stroke that made a WM_KEYDOWN,
// WM_KEYUP or WM_CHAR: the layer keeps them in lParam bits that Win32
// reserves (25 and 26), so they hold however late the message is handled.
bool shiftIn(LPARAM keyData);
bool controlIn(LPARAM keyData);

}  // namespace win32

#endif
