// Changes to an edit field's text as the user makes them: typing, erasing,
// cut, copy and paste. Each change replaces the selection, leaves the caret
// behind what it put in, and tells the parent EN_UPDATE then EN_CHANGE.
#ifndef VORTALINE_WIN32_EDIT_TEXT_H
#define VORTALINE_WIN32_EDIT_TEXT_H

#include <windows.h>

namespace win32 {

// A typed character, as far as the field's styles and limit allow it.
void typeIntoEdit(HWND edit, unsigned char typed);
// Backspace (forward false) or Delete: the selection, else the character
// before or after the caret.
void eraseInEdit(HWND edit, bool forward);
// The selection to the clipboard; a masked field gives nothing away.
void copyFromEdit(HWND edit);
void cutFromEdit(HWND edit);
// The clipboard's first line, as far as the field's styles and limit allow.
void pasteIntoEdit(HWND edit);
void clearEditSelection(HWND edit);

}  // namespace win32

#endif
