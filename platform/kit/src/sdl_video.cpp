#include <cstdlib>

#include "framework_state.h"
#include "results.h"
#include "software_renderer.h"

namespace kit {
namespace {

// An X server may turn away a connection made right after another one
// closed and take it a moment later; a few tries keep that from reading as
// "no display".
bool startVideoSubsystem() {
  constexpr int kAttempts = 5;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
    SDL_Delay(10);
  }
  return false;
}

void shutDownAtExit() { shutDownVideo(); }

}  // namespace

void shutDownVideo() {
  restoreDisplay();
  SDL_Quit();
}

bool ensureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  // Closing the window is a question for the suspend handler, never a quit
  // of its own; a termination signal still arrives as SDL_QUIT.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  limitSoftwareRendererThreads();
  if (!startVideoSubsystem()) {
    setResult(kResultNoDisplay);
    return false;
  }
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(shutDownAtExit);
  }
  return true;
}

}  // namespace kit
