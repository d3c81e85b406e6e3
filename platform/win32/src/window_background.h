// The colour a view fills a window's client area with before anything else.
#ifndef VORTALINE_WIN32_WINDOW_BACKGROUND_H
#define VORTALINE_WIN32_WINDOW_BACKGROUND_H

#include <windows.h>

namespace win32 {

// Dialogs show the button face; other windows their class brush, given as a
// GDI brush or as a system colour index plus one.
COLORREF backgroundColor(HWND window);

}  // namespace win32

#endif
