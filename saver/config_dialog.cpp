#include "saver/config_dialog.h"

#include "saver/config_apply.h"
#include "saver/config_controls.h"
#include "saver/config_info_boxes.h"
#include "saver/mode_list.h"
#include "saver/password_dialog.h"

std::int32_t pendingMode = 49;
std::int32_t modeListArmed = 0;

void setDirty(HWND dialog, int enable) {
  BOOL on = enable != 0 ? TRUE : FALSE;
  EnableWindow(GetDlgItem(dialog, kCancelButton), on);
  EnableWindow(GetDlgItem(dialog, kApplyButton), on);
}

namespace {

// A code-toggled check box flipped; its new state, 0 or 1.
std::int16_t flipBox(HWND dialog, int id) {
  bool checked = IsDlgButtonChecked(dialog, id) != BST_CHECKED;
  CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
  return checked ? 1 : 0;
}

void restoreDefaults(HWND dialog) {
  saverSettings.setDefaults();
  SendMessageA(dialog, WM_INITDIALOG, 0, 0);
  setDirty(dialog, 1);
}

void togglePassword(HWND dialog) {
  std::int16_t enabled = flipBox(dialog, kPasswordEnabledBox);
  EnableWindow(GetDlgItem(dialog, kChangePasswordButton), enabled == 1 ? TRUE : FALSE);
  saverSettings.passwordEnabled = enabled;
}

INT_PTR onCommand(HWND dialog, int id) {
  if (id >= kFirstDirtyingControl && id <= kLastDirtyingControl) setDirty(dialog, 1);
  if (id >= kFirstDepthButton && id <= kLastDepthButton) {
    saverSettings.colorDepthId = id;
    CheckRadioButton(dialog, kFirstDepthButton, kLastDepthButton, id);
    fillModeList(dialog);
    return 0;
  }
  if (id >= kFirstDriverBox && id <= kLastDriverBox) {
    const FlagBox& box = kDriverBoxes[id - kFirstDriverBox];
    saverSettings.*box.flag = flipBox(dialog, id);
    fillModeList(dialog);
    return 0;
  }
  switch (id) {
    case IDCANCEL:  // the close box and Esc
    case kOkButton:
    case kCancelButton: EndDialog(dialog, 0); return 0;
    case kAboutButton: showAboutBox(dialog); return 0;
    case kApplyButton: applyConfigDialog(dialog); return 0;
    case kDefaultButton: restoreDefaults(dialog); return 0;
    case kHelpButton: showHelpBox(dialog); return 0;
    case kModeList: return onModeListNotification(dialog);
    case kPasswordEnabledBox: togglePassword(dialog); return 0;
    case kChangePasswordButton:
      DialogBoxParamA(GetModuleHandleA(nullptr), "DIALOG_2", dialog, passwordDialogProc, 0);
      return 0;
    case kRandomColorsButton:
    case kBlendColorsButton:
      saverSettings.colorMode = static_cast<std::int16_t>(id);
      CheckRadioButton(dialog, kRandomColorsButton, kBlendColorsButton, id);
      return 0;
    default: return 0;  // IDOK among them: Enter while no push button has the focus
  }
}

void onSpeedBar(HWND dialog, int code, int thumbPosition) {
  std::int16_t& speed = saverSettings.speed;
  switch (code) {
    // A step from a speed outside the bar's range (a settings file's) lands
    // on the nearer end.
    case SB_LINEUP: speed = static_cast<std::int16_t>(speed - 1 < 0 ? 0 : speed - 1); break;
    case SB_LINEDOWN: speed = static_cast<std::int16_t>(speed + 1 > kSlowestSpeed ? kSlowestSpeed : speed + 1); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: speed = static_cast<std::int16_t>(thumbPosition); break;
    default: return;  // page steps, the end of a scroll: nothing, not even dirty
  }
  SetScrollPos(GetDlgItem(dialog, kSpeedBar), SB_CTL, speed, TRUE);
  setDirty(dialog, 1);
}

}  // namespace

INT_PTR CALLBACK configDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      fillConfigDialog(dialog);
      return 0;  // no initial focus
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam));
    case WM_VSCROLL: {
      HWND source = reinterpret_cast<HWND>(lParam);
      if (source != nullptr && source == GetDlgItem(dialog, kSpeedBar)) {
        onSpeedBar(dialog, LOWORD(wParam), HIWORD(wParam));
      } else {
        setDirty(dialog, 1);
      }
      return 0;
    }
    default: return 0;
  }
}
