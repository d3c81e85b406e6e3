#include "detection.h"
#include "framework_state.h"

namespace kit {
namespace {

// What the display stores per pixel: 32 for the usual 8-8-8 modes in four bytes.
int32_t storedBits(Uint32 format) {
  switch (SDL_BYTESPERPIXEL(format)) {
    case 1: return 8;
    case 2: return SDL_BITSPERPIXEL(format) == 15 ? 15 : 16;
    case 3: return 24;
    default: return 32;
  }
}

}  // namespace

int sdlDisplayModeProbe(ProbedDisplayMode* modes, int capacity) {
  bool startedHere = SDL_WasInit(SDL_INIT_VIDEO) == 0;
  if (!ensureVideo()) return -1;
  // Modes are shown on the desktop as it runs, so its mode is all that counts.
  SDL_DisplayMode desktop;
  int written = 0;
  bool asked = SDL_GetDesktopDisplayMode(0, &desktop) == 0;
  if (asked && capacity > 0) modes[written++] = {desktop.w, desktop.h, storedBits(desktop.format), desktop.refresh_rate};
  // Detection alone (the configuration dialog) keeps no video running: SDL's
  // video would hold the termination signals for a loop that never runs.
  if (startedHere && !framework().initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return asked ? written : -1;
}

}  // namespace kit
