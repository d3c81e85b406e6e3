#include <windows.h>

#include "backend.h"

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  // Win32 shows "Error" for a null caption and an empty body for null text.
  return win32::activeBackend().messageBox(owner, text != nullptr ? text : "",
                                           caption != nullptr ? caption : "Error", type);
}
