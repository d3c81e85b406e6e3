// Where an edit field's text, caret and selection lie: the model places the
// caret from a click and scrolls with it, and the views draw with it, so
// both agree to the pixel. Widths come from the backend's text measure.
#ifndef VORTALINE_WIN32_EDIT_LAYOUT_H
#define VORTALINE_WIN32_EDIT_LAYOUT_H

#include <string>

#include "window_model.h"

namespace win32 {

// The text starts this far inside the client area and ends as far before
// its right edge.
constexpr int kEditMargin = 1;

// The text as the field shows it: a masked field its mask character for
// every character.
std::string editShownText(const Window& edit);
int editSelectionStart(const Window& edit);
int editSelectionEnd(const Window& edit);
// Client x of the place before character index, scrolling included.
int editPlaceX(const Window& edit, int index);
// The place between characters nearest to a client x.
int editIndexAt(const Window& edit, int x);
// Scrolls so that the caret is in view and no more of the text than needed
// is scrolled out.
void keepCaretInView(Window& edit);

}  // namespace win32

#endif
