// The progress dialog "DLG", the installer's working window: its set-up
// reads the script, creates the directories under the Windows directory and
// records the product; then it shows the names being copied and the
// progress box, and asks before the installation is abandoned.
#ifndef VORTALINE_SETUP_PROGRESS_DIALOG_H
#define VORTALINE_SETUP_PROGRESS_DIALOG_H

#include <windows.h>

// The dialog procedure, given to CreateDialogParamA with "DLG".
INT_PTR CALLBACK progressDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Makes each of the script's directories, in script order, under the
// Windows directory. Each path is taken from `startDirectory`, which is
// current again afterwards, so a Windows directory typed as a relative
// path means the same place for every entry. False after telling the user
// (owner `dialog`) that one could be neither entered nor created; later
// entries are not tried.
bool createInstallDirectories(HWND dialog, const char* startDirectory);

#endif
