// Everything the framework keeps between calls: the selection it starts
// with, the modes it offers, the window of the mode that is set, its OpenGL
// context, the handlers and the loop's state. One framework per process.
#ifndef VORTALINE_KIT_SRC_FRAMEWORK_STATE_H
#define VORTALINE_KIT_SRC_FRAMEWORK_STATE_H

#include <SDL.h>

#include "../kit.h"
#include "drivers.h"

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

  // The mode that is set.
  SDL_Window* window = nullptr;
  bool windowed = false;
  SDL_DisplayMode displayMode = {};
  uint32_t windowGLFlags = kGLDoubleBuffer | kGLDepth;  // the buffers the window's visual has
  SDL_GLContext gl = nullptr;
  double refreshRate = 60.0;

  Handlers handlers;
  bool quitRequested = false;
  bool active = true;
  bool drawWhileInactive = false;
};

FrameworkState& framework();

// Fills the framework's offered modes from a selection and a display; what
// initFramework does after asking the display.
void offerModes(const DriverSelection& selection, const DisplayOffer& display);

// SDL's video, started once with the kit's hints; the display is restored and
// SDL shut down at process exit. False (kResultNoDisplay) when there is none.
bool ensureVideo();

// (Re)creates the window of the mode that is set, with a visual for these
// OpenGL buffers. False with a result code.
bool openModeWindow(uint32_t glFlags);
void closeModeWindow();

}  // namespace kit

#endif
