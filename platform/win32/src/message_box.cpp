#include <windows.h>

#include "backend.h"
#include "window_model.h"

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  // The box is modal to its owner's top-level window: that window takes no
  // input while the box is up, and gets its focus back afterwards.
  HWND ownerTop = win32::topLevelOf(owner);
  HWND focus = GetFocus();
  bool ownerWasEnabled = ownerTop != nullptr && IsWindowEnabled(ownerTop);
  if (ownerWasEnabled) EnableWindow(ownerTop, FALSE);
  // Win32 shows "Error" for a null caption and an empty body for null text.
  int answer = win32::activeBackend().messageBox(owner, text != nullptr ? text : "",
                                                 caption != nullptr ? caption : "Error", type);
  if (ownerWasEnabled && IsWindow(ownerTop)) {
    EnableWindow(ownerTop, TRUE);
    win32::activateWindow(ownerTop);
    if (focus != nullptr && IsWindow(focus) && win32::acceptsInput(focus)) SetFocus(focus);
  }
  return answer;
}
