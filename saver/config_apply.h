// "Apply" in the configuration dialog: the checks, the controls taken into
// saverSettings, and the settings file written.
#ifndef VORTALINE_SAVER_CONFIG_APPLY_H
#define VORTALINE_SAVER_CONFIG_APPLY_H

#include <windows.h>

#include <cstdint>

// The file "Apply" writes, relative to the Windows directory.
constexpr const char* kSettingsFileName = "Keldsavers\\vortalin.ini";

// A count typed into an edit field, read as a decimal integer is read from
// text: leading white space, an optional sign, then digits up to the first
// other character; no digits give 0. Values beyond the 32-bit range stop at
// its ends, so a long row of digits still counts as too large.
std::int32_t readCount(const char* text);

// Refuses (with a message box owned by the dialog) an enabled password that
// was never set, and counts the scene cannot hold; otherwise takes the
// controls, the pending mode, writes the file and leaves the dialog clean.
void applyConfigDialog(HWND dialog);

#endif
