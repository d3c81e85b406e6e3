// The install-path dialog "PATH": the Windows directory, filled in from the
// system and taken as the user leaves it.
#include "setup/installer.h"
#include "setup/installer_state.h"

namespace {

constexpr int kPathEdit = 102;

}  // namespace

INT_PTR CALLBACK pathDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    GetWindowsDirectoryA(installerState.windowsDir, sizeof installerState.windowsDir);
    SetWindowTextA(GetDlgItem(dialog, kPathEdit), installerState.windowsDir);
    return FALSE;  // no control is given the focus
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK:
      // As typed: a trailing backslash, an empty text and all.
      GetWindowTextA(GetDlgItem(dialog, kPathEdit), installerState.windowsDir, sizeof installerState.windowsDir);
      EndDialog(dialog, 0);
      return TRUE;
    case IDCANCEL:
      if (MessageBoxA(dialog, "Installation is not complete!\nAre you sure you want to abort?", "Abort",
                      MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return FALSE;
      }
      installerState.finished = 1;
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}
