// The eight display drivers and the detection of the modes they serve.
// A driver serves a mode only up to the display's own size: the mode's width
// and height may not exceed the desktop's (display_probe.h says how the probe
// gives it). Whether the display lists the mode itself does not matter: a
// mode is never set as a change of the display's mode, but shown full screen
// on the desktop as it runs, rendered at the mode's own resolution and scaled
// to the screen with its aspect kept; the kit's OpenGL frame takes the mode's
// depth. "Own depth" is the depth the desktop runs at. Files carry the mode's
// bits: "FDIB16.DRV" and so on.
//   flag driver           files        depths            resolutions (up to the display's size)
//   1    WinDirect        WDIR<n>      own depth         all
//   2    DirectDraw       DDRAW<n>     8, 16, own depth  all
//   3    Standard VGA     VGA8         8                 320 x 200
//   4    Mode X           VGAX8        8                 below 640 wide
//   5    VESA VBE 2.0     VBE<n>       all               classic (ids 0-76)
//   6    Linear           LINEAR<n>    all               classic from 640 x 480, wide
//   7    VESA VBE/AF      ACCEL<n>     8, 15, 16, 32     classic from 640 x 480
//   8    Full screen DIB  FDIB<n>      all               all
// When several enabled drivers serve a mode, the first of this order serves it:
// Standard VGA, Mode X, VESA VBE/AF, Linear, VESA VBE 2.0, WinDirect,
// DirectDraw, Full screen DIB. Pages: Standard VGA 1; Mode X as many as fit in
// 256 KB of VGA memory (4 at 320 x 200 down to 1); every other driver 2, the
// front and back buffer of the OpenGL frame.
#ifndef VORTALINE_KIT_DRIVERS_H
#define VORTALINE_KIT_DRIVERS_H

#include <cstdint>

#include "modes.h"

enum DisplayDriver : int32_t {
  kDriverWinDirect = 0,
  kDriverDirectDraw = 1,
  kDriverVga = 2,
  kDriverModeX = 3,
  kDriverVbe = 4,
  kDriverLinear = 5,
  kDriverVbeAf = 6,
  kDriverFullscreenDib = 7,
  kDriverCount = 8
};

// "WinDirect", "DirectDraw", "Standard VGA", "Mode X", "VESA VBE 2.0",
// "Linear", "VESA VBE/AF", "Full screen DIB"; null for another number.
const char* queryDriverName(int32_t driver);
// The driver's file for a depth, e.g. "FDIB16.DRV"; null when the driver
// has no file of that depth.
const char* queryDriverFile(int32_t driver, int32_t bitsPerPixel);

// The drivers enabled for detection and for queryModeDriver.
void disableAllDisplayDrivers();
// Any non-zero flag enables its driver (the others stay as they were);
// gives the number of drivers enabled afterwards.
int enableDisplayDrivers(int winDirect, int directDraw, int vga, int modeX, int vbe, int linear, int vbeAf,
                         int fullscreenDib);

// ---------------------------------------------------------------- detection

// Asks the enabled drivers which modes they offer on the display and rebuilds
// the detected list. *driver and *mode of -1 mean any; a driver number limits the
// detection to that driver (when enabled), a mode number to that mode. Hands
// back the driver and mode of the largest detected mode (most pixels, then
// most bits), or -1 and -1 when none; null pointers mean any and get nothing
// back. Gives the number of detected modes; -1 when the display could not be
// asked (kResultNoDisplay), which leaves the list empty.
int probeDisplayDrivers(int32_t* driver, int32_t* mode);
inline int probeDisplayDrivers(int32_t& driver, int32_t& mode) { return probeDisplayDrivers(&driver, &mode); }
// The kit's list of the last detection; never null (empty before any).
DetectedModeList* queryDetectedModes();
// The pages the last detection found for the mode; 0 when it found none.
int queryModePages(DisplayModeId mode);
// The file name of the first enabled driver that serves the mode on the
// display of the last detection, e.g. "FDIB16.DRV"; "Invalid graphics mode"
// when no enabled driver serves it.
const char* queryModeDriver(DisplayModeId mode);

#endif
