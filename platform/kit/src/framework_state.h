// Everything the framework keeps between calls: the selection it starts
// with, the modes it offers, the window of the mode that is set, its OpenGL
// context, the handlers and the loop's state. One framework per process.
#ifndef VORTALINE_KIT_SRC_FRAMEWORK_STATE_H
#define VORTALINE_KIT_SRC_FRAMEWORK_STATE_H

#include <SDL.h>

#include "../kit.h"
#include "drivers.h"
#include "focus.h"

namespace kit {

struct Handlers {
  LoopHandler logic = nullptr;
  LoopHandler draw = nullptr;
  EventHandler keyDown = nullptr;
  EventHandler keyRepeat = nullptr;
  EventHandler keyUp = nullptr;
  EventHandler mouseDown = nullptr;
  EventHandler mouseUp = nullptr;
  EventHandler mouseMove = nullptr;
  SuspendHandler suspend = nullptr;
};

struct FrameworkState {
  bool initialised = false;
  char title[256] = {};
  DriverSelection selection = {1, 1, 1, 1, 1, 1, 1, 1, 1, kOpenGLAutomatic, 0x0F};
  int fullSystemPalette = 0;

  FrameworkMode offered[kDisplayModeCount];
  int32_t offeredCount = 0;
  FrameworkContext context = {};
  DrawContext drawContext = {};

  // The mode that is set. Full screen, its window covers the display at the
  // desktop's own size, and a mode of another size is drawn off screen and
  // scaled when presented.
  SDL_Window* window = nullptr;
  bool windowed = false;
  int32_t screenWidth = 0;  // the desktop's size when the window opened
  int32_t screenHeight = 0;
  uint32_t windowGLFlags = kGLDoubleBuffer | kGLDepth;  // the buffers the window's visual has
  SDL_GLContext gl = nullptr;
  double refreshRate = 60.0;
  bool inputGrab = false;  // asked by setInputGrab; holds for every full-screen window until restoreDisplay

  Handlers handlers;
  bool quitRequested = false;
  FocusState focus;
  bool drawWhileInactive = false;
};

FrameworkState& framework();

// Fills the framework's offered modes from a selection and a display; what
// initFramework does after asking the display.
void offerModes(const DriverSelection& selection, const DisplayOffer& display);

// SDL's video, started once with the kit's hints; the display is restored and
// SDL shut down at process exit. False (kResultNoDisplay) when there is none.
bool ensureVideo();
// Shuts SDL down now, as at process exit; ensureVideo starts it again.
void shutDownVideo();

// (Re)creates the window of the mode that is set, with a visual for these
// OpenGL buffers. False with a result code.
bool openModeWindow(uint32_t glFlags);
// Closes the window, its OpenGL context and its off-screen frame; the mode
// and the grab asked for stay for the next window.
void closeModeWindow();
// Forgets the mode that is set and closes its window.
void releaseMode();

// Whether the frame of the mode that is set is the window's own (the mode has
// the screen's size, or runs in a window of its size) or drawn off screen.
bool frameIsScaled();

// Puts setInputGrab's request into effect on the full-screen window.
void applyInputGrab();

}  // namespace kit

#endif
