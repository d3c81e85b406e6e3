#include "saver/password_dialog.h"

#include <cstring>

#include "saver/settings.h"

namespace {

// Only the first kMaxPasswordChars characters of a field count; the fields
// themselves take any length.
struct FieldText {
  char text[kMaxPasswordChars + 1];
  FieldText(HWND dialog, int id) { GetDlgItemTextA(dialog, id, text, sizeof text); }
};

void showBox(HWND dialog, const char* text, const char* caption, UINT icon) {
  MessageBoxA(dialog, text, caption, MB_OK | icon);
}

// The old password is checked first: a wrong one is reported even when the
// new ones differ too.
void changePassword(HWND dialog) {
  if (!saverSettings.passwordMatches(FieldText(dialog, kOldPasswordField).text)) {
    showBox(dialog, "Error: Your old password is not valid!", "Error", MB_ICONERROR);
    return;
  }
  FieldText entered(dialog, kNewPasswordField);
  FieldText confirmed(dialog, kConfirmPasswordField);
  if (std::strcmp(entered.text, confirmed.text) != 0) {
    showBox(dialog, "Error: Your new password was not confirmed!", "Error", MB_ICONERROR);
    return;
  }
  saverSettings.setPassword(entered.text);
  showBox(dialog, "Your password has been changed.", "Password", MB_ICONWARNING);
  EndDialog(dialog, 0);
}

}  // namespace

INT_PTR CALLBACK passwordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (saverSettings.passwordDigest.empty()) EnableWindow(GetDlgItem(dialog, kOldPasswordField), FALSE);
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: changePassword(dialog); return 1;
        case IDCANCEL: EndDialog(dialog, 0); return 1;
        default: return 0;
      }
    default: return 0;
  }
}
