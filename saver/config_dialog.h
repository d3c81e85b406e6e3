// The configuration dialog "DIALOG_1": shows and edits saverSettings, lists
// the modes the graphics kit detects for the chosen colour depth and drivers,
// and writes the settings file only on "Apply".
#ifndef VORTALINE_SAVER_CONFIG_DIALOG_H
#define VORTALINE_SAVER_CONFIG_DIALOG_H

#include <windows.h>

#include <cstdint>

#include "saver/settings.h"

// The mode picked in the list and not yet applied; "Apply" copies it to
// modeNumber. 49 at process start.
extern std::int32_t pendingMode;
// 0 right after a refill that found modes, so the list's next notification
// (the focus that comes with a click) is ignored; 1 while notifications count.
extern std::int32_t modeListArmed;

// The dialog procedure of "DIALOG_1", run modally with no owner by the
// saver's configuration mode.
INT_PTR CALLBACK configDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Enables (1) or disables (0) "Cancel" and "Apply" together.
void setDirty(HWND dialog, int enable);
// Refills the mode list from a fresh detection and points modeList at it.
void fillModeList(HWND dialog);
// One detection with the drivers the settings enable; the kit's list.
DetectedModeList* detectModes();

#endif
