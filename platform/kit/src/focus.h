// What the window's focus events mean to the framework. A window that never
// had the focus cannot lose it: under a window manager the mode's window may
// hear of a focus loss before it was ever given the focus (while it is being
// mapped and made full screen), and that must not read as the user switching
// away. Pure, so the rule can be checked without a display.
#ifndef VORTALINE_KIT_SRC_FOCUS_H
#define VORTALINE_KIT_SRC_FOCUS_H

namespace kit {

enum class FocusChange { kNone, kDeactivate, kReactivate };

struct FocusState {
  bool hadFocus = false;  // the mode's window has had the focus since it opened
  bool active = true;     // the draw calls run
};

// Applies one focus event (gained or lost) and gives what the suspend
// handler is to hear: Deactivating only for an active window that has had
// the focus, Reactivated only for one that was deactivated.
FocusChange focusEvent(FocusState* state, bool gained);

}  // namespace kit

#endif
