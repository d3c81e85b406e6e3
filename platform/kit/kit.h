// The graphics kit: mode table, display drivers and their detection, the game
// framework (full-screen mode, main loop, input and focus callbacks), OpenGL
// start and presentation, Windows BMP pictures with 2D drawing over the GL
// frame, a microsecond interval timer, the mouse cursor, result codes and the
// fatal-error box. Built over SDL2 and OpenGL 1.1; nothing of SDL shows here.
//
// Conventions: every operation reports failure through its return value and
// leaves a result code behind (takeResultCode, describeResult); nothing
// throws. Null pointers and unknown numbers give a result, never a crash.
//
// Mode table (DisplayModeId 0 to 85). Names read "<w> x <h> <class> <depth>":
//   class  "VGA" below 640 pixels wide, "SVGA" for the classic resolutions from
//          640 x 350 to 1600 x 1200, "Wide" for today's wide resolutions;
//   depth  8 "256 color", 15 "32K color", 16 "64K color", 24 "16M color",
//          32 "16M color 32-bit".
//   ids  0- 4 320 x 200     5- 9 320 x 240    10-14 320 x 400    15-19 320 x 480
//          (each at 8, 15, 16, 24, 32 bits)
//        20 360 x 200  21 360 x 240  22 360 x 400  23 360 x 480
//        24 376 x 282  25 376 x 564  (8 bits only)
//        26-30 400 x 300 (all depths)  31 400 x 600 (8 bits only)
//        32-36 512 x 384  37-41 640 x 350  42-46 640 x 400  47-51 640 x 480
//        52-56 800 x 600  57-61 1024 x 768  62-66 1152 x 864  67-71 1280 x 1024
//        72-76 1600 x 1200  (each at 8, 15, 16, 24, 32 bits; 49 = 640 x 480 x 16)
//        77-85 at 32 bits: 1280 x 720, 1366 x 768, 1440 x 900, 1600 x 900,
//          1680 x 1050, 1920 x 1080, 1920 x 1200, 2560 x 1440, 3840 x 2160
//   Ids 0 to 76 are the classic modes, 77 to 85 the wide ones.
//
// Drivers and the modes they serve. A driver serves a mode only when the
// display offers the mode's width and height (at any depth): every mode is set
// as a real display mode change to that resolution, and the kit's OpenGL frame
// takes the mode's depth. "Own depth" is the depth the display itself runs at
// for that resolution. Files carry the mode's bits: "FDIB16.DRV" and so on.
//   flag driver           files        depths            resolutions
//   1    WinDirect        WDIR<n>      own depth         all the display offers
//   2    DirectDraw       DDRAW<n>     8, 16, own depth  all the display offers
//   3    Standard VGA     VGA8         8                 320 x 200
//   4    Mode X           VGAX8        8                 below 640 wide
//   5    VESA VBE 2.0     VBE<n>       all               classic (ids 0-76)
//   6    Linear           LINEAR<n>    all               classic from 640 x 480, wide
//   7    VESA VBE/AF      ACCEL<n>     8, 15, 16, 32     classic from 640 x 480
//   8    Full screen DIB  FDIB<n>      all               all the display offers
// When several enabled drivers serve a mode, the first of this order serves it:
// Standard VGA, Mode X, VESA VBE/AF, Linear, VESA VBE 2.0, WinDirect,
// DirectDraw, Full screen DIB. Pages: Standard VGA 1; Mode X as many as fit in
// 256 KB of VGA memory (4 at 320 x 200 down to 1); every other driver 2, the
// front and back buffer of the OpenGL frame.
#ifndef VORTALINE_KIT_H
#define VORTALINE_KIT_H

#include <cstdint>

// ---------------------------------------------------------------- results

enum KitResult : int32_t {
  kResultOk = 0,
  kResultNullArgument = 1,      // a pointer or string that must be given was null
  kResultEmptyString = 2,       // a string that must hold text was empty
  kResultInvalidMode = 3,       // a DisplayModeId outside the table
  kResultModeNotOffered = 4,    // no enabled driver offers the mode
  kResultNoDisplay = 5,         // the display could not be opened
  kResultFrameworkMissing = 6,  // the operation needs initFramework first
  kResultModeSetFailed = 7,     // the display refused the mode change
  kResultNoDisplayMode = 8,     // the operation needs enterDisplayMode first
  kResultBadGLFlags = 9,        // setupGLContext flags the kit cannot serve
  kResultGLFailed = 10,         // the OpenGL context could not be made
  kResultNoGLContext = 11,      // the operation needs setupGLContext first
  kResultFileNotFound = 12,     // the file does not exist or cannot be read
  kResultBadBitmap = 13,        // the file is not a valid Windows BMP
  kResultOutOfMemory = 14,
  kResultBadWriteMode = 15,     // drawBitmap knows write mode 0 (replace) only
  kResultCount = 16
};

// The last result left behind by a failing operation, and kResultOk from then on.
int32_t takeResultCode();
// A sentence for every result code; unknown codes get "Unknown result code."
const char* describeResult(int32_t code);
// Shows the text (null reads as empty) in a box captioned "MGL Fatal Error!"
// with a warning icon after the display has been restored, then ends the
// process through the run-time's exit with code 255, so static objects are
// destroyed as on any normal exit.
[[noreturn]] void exitWithError(const char* text);

// ---------------------------------------------------------------- mode table

using DisplayModeId = int32_t;
constexpr DisplayModeId kDisplayModeCount = 86;
constexpr DisplayModeId kNoDisplayMode = -1;
constexpr uint8_t kModeListEnd = 255;

// The detected modes in table order, ended by kModeListEnd. The kit owns it;
// callers may rewrite it in place until the next detection.
struct DetectedModeList {
  uint8_t modes[kDisplayModeCount + 1];
  uint8_t& operator[](int index) { return modes[index]; }
  const uint8_t& operator[](int index) const { return modes[index]; }
};

// Width, height and bits per pixel of the mode to the out-values that are not
// null; 1. Outside the table: 0 and the out-values keep what they held.
int queryModeResolution(DisplayModeId mode, int32_t* width, int32_t* height, int32_t* bitsPerPixel);
inline int queryModeResolution(DisplayModeId mode, int32_t& width, int32_t& height, int32_t& bitsPerPixel) {
  return queryModeResolution(mode, &width, &height, &bitsPerPixel);
}
// "640 x 480 SVGA 64K color"; "Invalid graphics mode" outside the table.
const char* queryModeName(DisplayModeId mode);

// ---------------------------------------------------------------- drivers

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

// Asks the enabled drivers which modes the display offers and rebuilds the
// detected list. *driver and *mode of -1 mean any; a driver number limits the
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

// ---------------------------------------------------------------- framework

// Mode filter bits of DriverSelection::modeFilter.
constexpr uint8_t kFilter8Bit = 0x01;
constexpr uint8_t kFilter15And16Bit = 0x02;
constexpr uint8_t kFilter24Bit = 0x04;
constexpr uint8_t kFilter32Bit = 0x08;
constexpr uint8_t kFilterWindowed = 0x10;  // accepted; the kit offers no windowed entries
// OpenGL library choices of DriverSelection::openGLType. Linux has one, the
// system's, which serves both.
constexpr uint8_t kOpenGLAutomatic = 0;
constexpr uint8_t kOpenGLSystem = 1;

// What the framework may use: the eight drivers in the kit's order, hardware
// OpenGL (kept; the system's OpenGL decides), the OpenGL library and the mode
// filter. Flags are enabled when non-zero.
struct DriverSelection {
  int32_t winDirect;
  int32_t directDraw;
  int32_t vga;
  int32_t modeX;
  int32_t vbe;
  int32_t linear;
  int32_t vbeAf;
  int32_t fullscreenDib;
  int32_t hardwareOpenGL;
  uint8_t openGLType;
  uint8_t modeFilter;
};

// Takes effect at the next initFramework. 1; 0 for a null record.
int applyDriverSelection(const DriverSelection* selection);
inline int applyDriverSelection(const DriverSelection& selection) { return applyDriverSelection(&selection); }
// Kept for 8-bit modes; the OpenGL frame is true colour, so all 256 entries
// of a picture's palette are always shown as they are.
void useFullSystemPalette(int use);

constexpr uint32_t kFrameworkModeFullScreen = 0x01;
constexpr uint32_t kFrameworkModeOpenGL = 0x02;

// One mode the framework offers. A record nobody filled holds kNoDisplayMode
// and is refused by enterDisplayMode.
struct FrameworkMode {
  int32_t modeNumber = kNoDisplayMode;
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
  int32_t pages = 0;
  uint32_t flags = 0;
  char driverName[16] = {};  // the serving driver's file, e.g. "FDIB16.DRV"
  uint8_t stretchX = 1;      // windowed stretch factors; 1 in full screen
  uint8_t stretchY = 1;
};

// Where 2D drawing goes: the frame of the mode that is set.
struct DrawContext {
  int32_t width;
  int32_t height;
  int32_t bitsPerPixel;
  int32_t pages;
  uint8_t drawColor[3];  // red, green, blue of setDrawColor
};

struct FrameworkContext {
  DrawContext* drawContext;  // first field: the frame 2D drawing goes to
  FrameworkMode mode;        // the mode entered; unfilled before enterDisplayMode
  int32_t modeCount;         // the modes the framework offers
  const FrameworkMode* modes;
};

// Starts the display and detects the modes the selected drivers offer.
// Null with a result code on failure (null title, no display). Calling it
// again gives the same context with a fresh detection.
FrameworkContext* initFramework(const char* title);
// The offered mode of that size and depth into the record: 1. None offered:
// 0, kResultModeNotOffered, and the record is left unfilled (kNoDisplayMode).
int lookupFrameworkMode(FrameworkMode* record, int32_t width, int32_t height, int32_t bitsPerPixel);
inline int lookupFrameworkMode(FrameworkMode& record, int32_t width, int32_t height, int32_t bitsPerPixel) {
  return lookupFrameworkMode(&record, width, height, bitsPerPixel);
}
// Sets the display to the mode, full screen (windowed 0) or in a window of
// the mode's size (windowed 1), with as many pages as the mode has, at most
// the pages asked (at least 1). A system-memory back buffer is not needed:
// the OpenGL frame has its own. A mode entered anew needs setupGLContext
// again. 1 when set; 0 with a result code.
int enterDisplayMode(const FrameworkMode* mode, int windowed, int pages, int systemMemoryBackBuffer);
inline int enterDisplayMode(const FrameworkMode& mode, int windowed, int pages, int systemMemoryBackBuffer) {
  return enterDisplayMode(&mode, windowed, pages, systemMemoryBackBuffer);
}
// Closes the mode's window and gives the display back its own mode. Runs on
// every exit of the process too.
void restoreDisplay();

// ---------------------------------------------------------------- input

enum InputEventCode : uint32_t {
  kEventKeyDown = 0x0001,
  kEventKeyRepeat = 0x0002,
  kEventKeyUp = 0x0004,
  kEventMouseDown = 0x0008,
  kEventMouseUp = 0x0010,
  kEventMouseMove = 0x0020
};

// InputEvent::modifiers.
constexpr uint32_t kModifierShift = 0x0001;
constexpr uint32_t kModifierCtrl = 0x0002;
constexpr uint32_t kModifierAlt = 0x0004;
constexpr uint32_t kModifierLeftButton = 0x0100;
constexpr uint32_t kModifierRightButton = 0x0200;
constexpr uint32_t kModifierMiddleButton = 0x0400;

// One key or mouse event. message: for keys the translated character in the
// low byte (what the keyboard layout gives, Shift included; Enter 13,
// Backspace 8, Tab 9, Esc 27; 0 for keys without one) and the key's scan code
// in the next byte; for mouse buttons the button (1 left, 2 right, 3 middle).
// x, y: the mouse in pixels of the mode, origin top left. time: milliseconds.
struct InputEvent {
  uint32_t code;
  uint32_t time;
  int32_t x;
  int32_t y;
  uint32_t message;
  uint32_t modifiers;
};

enum SuspendReason : int32_t { Deactivating = 1, Reactivated = 2 };
enum SuspendAnswer : int32_t { StayActive = 0, WaitWhileInactive = 1, RunWhileInactive = 2 };

using LoopHandler = void (*)();
using EventHandler = void (*)(InputEvent* event);
using SuspendHandler = SuspendAnswer (*)(DrawContext* context, SuspendReason reason);

// A null handler detaches. Attaching needs no framework yet.
void attachLogicHandler(LoopHandler handler);
void attachDrawHandler(LoopHandler handler);
void attachKeyDownHandler(EventHandler handler);
void attachKeyRepeatHandler(EventHandler handler);
void attachKeyUpHandler(EventHandler handler);
void attachMouseDownHandler(EventHandler handler);
void attachMouseUpHandler(EventHandler handler);
void attachMouseMoveHandler(EventHandler handler);
// Focus loss (and a request to close the window) arrive as Deactivating after
// the draw calls have stopped; the focus's return as Reactivated, after which
// they go on. The answer to Deactivating: RunWhileInactive keeps the draw calls
// going; StayActive refuses a close request (focus on X11 cannot be refused);
// any other answer lets a close request end the loop.
void attachSuspendHandler(SuspendHandler handler);

// Clears the exit request, then runs passes until one ends with it set: each
// pass hands every queued input event to its handler, calls the logic
// handler, then the draw handler while the application is active. Passes
// while nothing draws wait up to a refresh period for input instead of
// spinning. A termination signal (SIGTERM, SIGINT) ends the loop too. Without
// initFramework it returns at once with kResultFrameworkMissing.
void runFrameworkLoop();
// The loop ends after the current pass.
void requestLoopExit();

// ---------------------------------------------------------------- OpenGL

constexpr uint32_t kGLRgb = 0x00;
constexpr uint32_t kGLIndex = 0x01;  // colour-index frames are not served
constexpr uint32_t kGLDoubleBuffer = 0x02;
constexpr uint32_t kGLAccumulation = 0x04;
constexpr uint32_t kGLAlpha = 0x08;
constexpr uint32_t kGLDepth = 0x10;  // a 16-bit depth buffer
constexpr uint32_t kGLStencil = 0x20;

// Makes an OpenGL context current on the frame of the mode that is set, with
// the colour depth of the mode and the buffers the flags ask for, and makes
// GLUT's shape functions usable. 1; 0 with a result code.
int setupGLContext(uint32_t flags);
// Finishes the frame (glFinish) and shows it; with waitForRetrace 1 after the
// display's vertical retrace. Where the driver does not wait for it, the kit
// paces frames to the display's refresh rate itself (60 Hz when unknown).
void presentFrame(int waitForRetrace);
// Pacing on (the default) or off, for tests that present many frames.
void setFramePacing(int on);

// ---------------------------------------------------------------- pictures and 2D

struct PaletteEntry {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t unused;
};

// A picture read from a Windows BMP file. surface: width x height pixels of
// bitsPerPixel (8 for palette pictures, else 24 as blue, green, red), top row
// first, rows bytesPerLine apart. palette: 256 entries for pictures of 8 bits
// or fewer when read with the palette, else null. drawPixels: the picture as
// OpenGL draws it (RGBA, bottom row first).
struct LoadedBitmap {
  int32_t width;
  int32_t height;
  int32_t bitsPerPixel;
  int32_t bytesPerLine;
  uint8_t* surface;
  PaletteEntry* palette;
  uint8_t* drawPixels;
};

// 1 when the file exists and is a valid Windows BMP, else 0. The name goes
// through the host path rules (either slash, any case).
int checkBitmapFile(const char* fileName);
// A new picture, with its palette when loadPalette is 1; null with a result
// code (missing file, not a BMP, out of memory).
LoadedBitmap* readBitmapFile(const char* fileName, int loadPalette);
// Frees the picture; null does nothing.
void freeBitmap(LoadedBitmap* bitmap);

constexpr int32_t kWriteReplace = 0;

// Draws over the OpenGL frame in pixels of the mode (origin top left) and
// leaves every OpenGL state as the scene set it. Parts outside the frame are
// clipped. Needs setupGLContext (kResultNoGLContext).
void drawBitmap(DrawContext* context, int32_t x, int32_t y, const LoadedBitmap* bitmap, int32_t writeMode);
// The colour of the following 2D drawing, each part 0 to 255 (clamped).
void setDrawColor(int32_t red, int32_t green, int32_t blue);
// Fills every pixel whose centre lies within the ellipse of these radii
// widened by half a pixel: radius 0 gives one pixel, radius 1 a 3 x 3 block.
// Negative radii draw nothing.
void drawFilledEllipse(int32_t centreX, int32_t centreY, int32_t radiusX, int32_t radiusY);

// ---------------------------------------------------------------- timer and cursor

void initIntervalTimer();
void startIntervalTimer();
// Microseconds since the last start, modulo 2^32; after a stop, the count at
// the stop; 0 before any start.
uint32_t readIntervalTimer();
void stopIntervalTimer();

void hideMouseCursor();
void showMouseCursor();

#endif
