// SDL's key and mouse events as the framework's InputEvents.
#ifndef VORTALINE_KIT_SRC_INPUT_EVENTS_H
#define VORTALINE_KIT_SRC_INPUT_EVENTS_H

#include <SDL.h>

#include "../kit.h"

namespace kit {

// The size of the window the events come from and of the mode whose pixels
// the framework reports. The mode's frame fills the window with its aspect
// kept (letterbox.h); points in the bars go to the frame's nearest edge.
struct EventScale {
  int windowWidth;
  int windowHeight;
  int modeWidth;
  int modeHeight;
};

// The character a key gives: the text SDL composed for it when `text` is
// given, else what the key itself gives with Shift, Caps Lock and Ctrl (US
// layout).
uint8_t keyCharacter(const SDL_KeyboardEvent& key, const SDL_TextInputEvent* text);

// One SDL event as an InputEvent; false for events that are not key or mouse
// input. `next` is the event queued right behind it, or null: when it is the
// text of this key, it is used and *usedNext set. keyModifiers: SDL's
// keyboard state for mouse events, which do not carry it.
bool translateInput(const SDL_Event& event, const SDL_Event* next, SDL_Keymod keyModifiers, const EventScale& scale,
                    InputEvent* out, bool* usedNext);

}  // namespace kit

#endif
