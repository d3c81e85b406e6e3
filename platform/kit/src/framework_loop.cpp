#include "framework_state.h"
#include "input_events.h"
#include "results.h"

namespace kit {
namespace {

SuspendAnswer suspend(FrameworkState& f, SuspendReason reason) {
  if (f.handlers.suspend == nullptr) return WaitWhileInactive;
  return f.handlers.suspend(&f.drawContext, reason);
}

// The draw calls stop before the handler hears of it.
SuspendAnswer deactivate(FrameworkState& f) {
  f.focus.active = false;
  f.drawWhileInactive = false;
  SuspendAnswer answer = suspend(f, Deactivating);
  f.drawWhileInactive = answer == RunWhileInactive;
  return answer;
}

void reactivate(FrameworkState& f) {
  f.focus.active = true;
  f.drawWhileInactive = false;
  suspend(f, Reactivated);
}

void focusChanged(FrameworkState& f, bool gained) {
  switch (focusEvent(&f.focus, gained)) {
    case FocusChange::kDeactivate: deactivate(f); break;
    case FocusChange::kReactivate: reactivate(f); break;
    case FocusChange::kNone: break;
  }
}

void windowEvent(FrameworkState& f, const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: focusChanged(f, false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focusChanged(f, true); break;
    case SDL_WINDOWEVENT_CLOSE: {
      bool wasActive = f.focus.active;
      SuspendAnswer answer = wasActive ? deactivate(f) : suspend(f, Deactivating);
      if (answer == StayActive) {
        if (wasActive) reactivate(f);
      } else {
        f.quitRequested = true;
      }
      break;
    }
    default: break;
  }
}

void inputEvent(FrameworkState& f, InputEvent& e) {
  EventHandler handler = nullptr;
  switch (e.code) {
    case kEventKeyDown: handler = f.handlers.keyDown; break;
    case kEventKeyRepeat: handler = f.handlers.keyRepeat; break;
    case kEventKeyUp: handler = f.handlers.keyUp; break;
    case kEventMouseDown: handler = f.handlers.mouseDown; break;
    case kEventMouseUp: handler = f.handlers.mouseUp; break;
    case kEventMouseMove: handler = f.handlers.mouseMove; break;
    default: break;
  }
  if (handler != nullptr) handler(&e);
}

// A window showing the frame unscaled reports the mode's pixels as they are.
EventScale currentScale(FrameworkState& f) {
  EventScale scale = {f.drawContext.width, f.drawContext.height, f.drawContext.width, f.drawContext.height};
  if (f.window != nullptr && frameIsScaled()) SDL_GetWindowSize(f.window, &scale.windowWidth, &scale.windowHeight);
  return scale;
}

void dispatchQueuedEvents(FrameworkState& f) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      f.quitRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      windowEvent(f, event.window);
    } else {
      SDL_Event next;
      bool haveNext = SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
      InputEvent input;
      bool usedNext = false;
      if (translateInput(event, haveNext ? &next : nullptr, SDL_GetModState(), currentScale(f), &input, &usedNext)) {
        if (usedNext) SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        inputEvent(f, input);
      }
    }
  }
}

}  // namespace
}  // namespace kit

void runFrameworkLoop() {
  kit::FrameworkState& f = kit::framework();
  if (!f.initialised) {
    kit::setResult(kResultFrameworkMissing);
    return;
  }
  f.quitRequested = false;
  do {
    kit::dispatchQueuedEvents(f);
    if (f.handlers.logic != nullptr) f.handlers.logic();
    bool drawing = (f.focus.active || f.drawWhileInactive) && f.handlers.draw != nullptr;
    if (drawing) {
      f.handlers.draw();
    } else if (!f.quitRequested) {
      // Nothing presents, so nothing waits for the retrace: wait for input.
      SDL_WaitEventTimeout(nullptr, static_cast<int>(1000.0 / f.refreshRate));
    }
  } while (!f.quitRequested);
}
