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
  int count = SDL_GetNumDisplayModes(0);
  int written = 0;
  for (int i = 0; i < count && written < capacity; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    modes[written++] = {mode.w, mode.h, storedBits(mode.format), mode.refresh_rate};
  }
  // Detection alone (the configuration dialog) keeps no video running: SDL's
  // video would hold the termination signals for a loop that never runs.
  if (startedHere && !framework().initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return count < 0 ? -1 : written;
}

}  // namespace kit
