// The password-change dialog "DIALOG_2", opened from the configuration
// dialog's "Change password": checks the old password, takes a confirmed new
// one into saverSettings (in memory only; "Apply" writes it).
#ifndef VORTALINE_SAVER_PASSWORD_DIALOG_H
#define VORTALINE_SAVER_PASSWORD_DIALOG_H

#include <windows.h>

INT_PTR CALLBACK passwordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
