#include "focus.h"

namespace kit {

FocusChange focusEvent(FocusState* state, bool gained) {
  if (gained) {
    state->hadFocus = true;
    if (state->active) return FocusChange::kNone;
    state->active = true;
    return FocusChange::kReactivate;
  }
  if (!state->hadFocus || !state->active) return FocusChange::kNone;
  state->active = false;
  return FocusChange::kDeactivate;
}

}  // namespace kit
