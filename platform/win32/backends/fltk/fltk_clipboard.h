// The desktop's clipboard for the edit fields, through FLTK's copy and paste.
#ifndef VORTALINE_WIN32_FLTK_CLIPBOARD_H
#define VORTALINE_WIN32_FLTK_CLIPBOARD_H

#include <string>

namespace fltkview {

// Texts go to and come from the desktop as UTF-8 and are the layer's
// Latin-1 inside.
void setClipboardText(const std::string& text);
// Waits a moment for another program that holds the clipboard to hand its
// text over; empty when nobody holds one, or nobody answers in time.
std::string clipboardText();

}  // namespace fltkview

#endif
