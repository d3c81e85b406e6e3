// The saver program's spine: the command line's choice between the
// configuration dialog and saver mode, the framework's set-up in saver mode,
// the hand-over to its loop and the ending with the exit code.
#ifndef VORTALINE_SAVER_SAVER_MAIN_H
#define VORTALINE_SAVER_SAVER_MAIN_H

#include <windows.h>

#include "platform/kit/kit.h"
#include "saver/settings.h"

// Every driver and hardware OpenGL on, automatic OpenGL, 8- to 32-bit modes
// without windowed entries; saver mode overwrites the first eight flags.
extern DriverSelection driverSelection;

// The Windows directory, the current directory from the start-up on.
extern char windowsDirectory[256];

// The first eight flags of driverSelection from the settings' driver flags,
// in the kit's order, each widened with its sign.
void fillDriverSelection(const SaverSettings& settings);

// The program's entry (WinMain). Uses none of its arguments: the command line
// comes from GetCommandLineA, dialogs from the program's own module. Gives
// the exit code: 1 after the dialog opened by "/c", "-c" or "c", else 0;
// fatal graphics errors end the process with 255 on their own.
int WINAPI saverMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

#endif
