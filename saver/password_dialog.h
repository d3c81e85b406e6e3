// The password-change dialog "DIALOG_2", opened from the configuration
// dialog's "Change password": checks the old password, takes a confirmed new
// one into saverSettings (in memory only; "Apply" writes it).
#ifndef VORTALINE_SAVER_PASSWORD_DIALOG_H
#define VORTALINE_SAVER_PASSWORD_DIALOG_H

#include <windows.h>

// The three masked fields: the current password (disabled while none is
// set), the new one and its confirmation.
constexpr int kOldPasswordField = 100;
constexpr int kNewPasswordField = 101;
constexpr int kConfirmPasswordField = 102;

INT_PTR CALLBACK passwordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
