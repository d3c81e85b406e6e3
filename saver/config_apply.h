// "Apply" in the configuration dialog: the checks, the controls taken into
// saverSettings, and the settings file written.
#ifndef VORTALINE_SAVER_CONFIG_APPLY_H
#define VORTALINE_SAVER_CONFIG_APPLY_H

#include <windows.h>

// Refuses (with a message box owned by the dialog) an enabled password that
// was never set, and counts the scene cannot hold; otherwise takes the
// controls, the pending mode, writes the file and leaves the dialog clean.
void applyConfigDialog(HWND dialog);

#endif
