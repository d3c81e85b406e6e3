// The installer program from its entry to its end: the backdrop window, the
// notice, the install-path dialog, the progress dialog, the copying in the
// idle time of a message loop, and the closing messages.
#ifndef VORTALINE_SETUP_INSTALLER_H
#define VORTALINE_SETUP_INSTALLER_H

#include <windows.h>

// The most bytes one idle pass copies.
constexpr int kChunkBytes = 25000;

// The installer's main window, class "Setup": maximised, drawing nothing of
// its own. Closing it ends the process with exit code 0.
extern HWND backdropWindow;

// The program's WinMain. Returns 1 when the run ends early: "Cancel Setup"
// confirmed, a source that cannot be opened, a destination that cannot be
// created or written. Every other end goes through the backdrop window's
// destruction, with exit code 0.
int installerMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

LRESULT CALLBACK backdropWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK pathDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The script for the system that GetVersion describes: "setupNT.xdt" on the
// NT line (high bit clear), "setup.xdt" on the 95 line.
const char* setupFileNameFor(DWORD version);

// The two kinds of idle pass while copying. openNextPair shows the pair's
// disk prompt, its names, and opens both files; copyChunk moves up to
// kChunkBytes and repaints the progress box. Each is false after a failure
// that ends the run (the user told, the progress dialog ended). A script
// without pairs has nothing to open: the first pass finishes the run.
bool openNextPair();
bool copyChunk();

// After the last pair: "Setup complete!", the note, and the backdrop closed,
// which ends the process.
void completeInstallation();

#endif
