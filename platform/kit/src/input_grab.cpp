#include "framework_state.h"

namespace kit {

// SDL holds a window's grab only while the window has the input focus, so
// the grab takes the focus too; the keyboard grab is what keeps Alt+Tab and
// the desktop's other shortcuts with the saver.
void applyInputGrab() {
  FrameworkState& f = framework();
  if (f.window == nullptr || f.windowed) return;
  SDL_bool on = f.inputGrab ? SDL_TRUE : SDL_FALSE;
  if (on) {
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    SDL_SetWindowInputFocus(f.window);
  }
  SDL_SetWindowKeyboardGrab(f.window, on);
  SDL_SetWindowMouseGrab(f.window, on);
}

}  // namespace kit

void setInputGrab(int grab) {
  kit::framework().inputGrab = grab != 0;
  kit::applyInputGrab();
}
