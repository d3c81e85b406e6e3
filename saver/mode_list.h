// The configuration dialog's mode list: its lines come from the kit's
// detection (fillModeList, detectModes in config_dialog.h); a picked line
// becomes the pending mode.
#ifndef VORTALINE_SAVER_MODE_LIST_H
#define VORTALINE_SAVER_MODE_LIST_H

#include <windows.h>

// Any notification from the list. The first one after a refill that found
// modes is the focus that comes with a click and is ignored (result 1);
// every later one takes the selected line, if any, into pendingMode.
INT_PTR onModeListNotification(HWND dialog);

#endif
