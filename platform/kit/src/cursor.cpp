#include <SDL.h>

#include "../kit.h"

// The cursor belongs to SDL's video; before it starts there is none to show.
void hideMouseCursor() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(SDL_DISABLE);
}

void showMouseCursor() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(SDL_ENABLE);
}
