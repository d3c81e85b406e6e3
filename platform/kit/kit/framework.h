// The game framework: driver selection, offered modes and the mode that is set.
#ifndef VORTALINE_KIT_FRAMEWORK_H
#define VORTALINE_KIT_FRAMEWORK_H

#include <cstdint>

#include "modes.h"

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
// Enters the mode full screen (windowed 0) or in a window of the mode's size
// (windowed 1), with as many pages as the mode has, at most the pages asked
// (at least 1). Full screen never changes the display's own mode: a window
// covers the display at the desktop's size, and a mode of another size is
// rendered at its own resolution off screen and scaled to fill the screen at
// presentFrame, its aspect kept, with black bars where the aspects differ.
// Either way the frame, the DrawContext, 2D drawing and input events are in
// pixels of the mode. A system-memory back buffer is not needed: the OpenGL
// frame has its own. A mode entered anew needs setupGLContext again. 1 when
// entered; 0 with a result code.
int enterDisplayMode(const FrameworkMode* mode, int windowed, int pages, int systemMemoryBackBuffer);
inline int enterDisplayMode(const FrameworkMode& mode, int windowed, int pages, int systemMemoryBackBuffer) {
  return enterDisplayMode(&mode, windowed, pages, systemMemoryBackBuffer);
}
// Non-zero: the full-screen window grabs the keyboard and the pointer, so
// that Alt+Tab and the desktop's other shortcuts reach the framework's
// handlers instead of switching away, and the pointer stays on the window;
// it takes the input focus to do so. 0 releases both. It may be asked before
// or after enterDisplayMode and holds for the mode's window (a window in
// windowed mode never grabs) until restoreDisplay, which releases it. Without
// a call nothing grabs.
void setInputGrab(int grab);
// Closes the mode's window, releases the input grab and leaves the display
// to the desktop. Runs on every exit of the process too.
void restoreDisplay();

#endif
