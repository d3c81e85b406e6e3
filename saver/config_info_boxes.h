// The configuration dialog's "About" and "Help" boxes, owned by the dialog.
#ifndef VORTALINE_SAVER_CONFIG_INFO_BOXES_H
#define VORTALINE_SAVER_CONFIG_INFO_BOXES_H

#include <windows.h>

void showAboutBox(HWND dialog);
void showHelpBox(HWND dialog);

#endif
