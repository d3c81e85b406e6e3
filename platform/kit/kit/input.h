// Input events, focus changes and the framework loop.
#ifndef VORTALINE_KIT_INPUT_H
#define VORTALINE_KIT_INPUT_H

#include <cstdint>

#include "framework.h"

enum InputEventCode : uint32_t {
  kEventKeyDown = 0x0001,
  kEventKeyRepeat = 0x0002,
  kEventKeyUp = 0x0004,
  kEventMouseDown = 0x0008,
  kEventMouseUp = 0x0010,
  kEventMouseMove = 0x0020
};

// InputEvent::modifiers.
constexpr uint32_t kModifierShift = 0x0001;
constexpr uint32_t kModifierCtrl = 0x0002;
constexpr uint32_t kModifierAlt = 0x0004;
constexpr uint32_t kModifierLeftButton = 0x0100;
constexpr uint32_t kModifierRightButton = 0x0200;
constexpr uint32_t kModifierMiddleButton = 0x0400;

// One key or mouse event. message: for keys the translated character in the
// low byte (what the keyboard layout gives, Shift included; Enter 13,
// Backspace 8, Tab 9, Esc 27, Ctrl with a letter 1 to 26; 0 for keys without
// one) and the key's scan code
// in the next byte; for mouse buttons the button (1 left, 2 right, 3 middle).
// x, y: the mouse in pixels of the mode, origin top left, also where the
// frame is scaled to the screen (a point in the black bars goes to the
// frame's nearest edge). time: milliseconds.
struct InputEvent {
  uint32_t code;
  uint32_t time;
  int32_t x;
  int32_t y;
  uint32_t message;
  uint32_t modifiers;
};

enum SuspendReason : int32_t { Deactivating = 1, Reactivated = 2 };
enum SuspendAnswer : int32_t { StayActive = 0, WaitWhileInactive = 1, RunWhileInactive = 2 };

using LoopHandler = void (*)();
using EventHandler = void (*)(InputEvent* event);
using SuspendHandler = SuspendAnswer (*)(DrawContext* context, SuspendReason reason);

// A null handler detaches. Attaching needs no framework yet.
void attachLogicHandler(LoopHandler handler);
void attachDrawHandler(LoopHandler handler);
void attachKeyDownHandler(EventHandler handler);
void attachKeyRepeatHandler(EventHandler handler);
void attachKeyUpHandler(EventHandler handler);
void attachMouseDownHandler(EventHandler handler);
void attachMouseUpHandler(EventHandler handler);
void attachMouseMoveHandler(EventHandler handler);
// Focus loss (and a request to close the window) arrive as Deactivating after
// the draw calls have stopped; the focus's return as Reactivated, after which
// they go on. A window that never had the focus cannot lose it: focus loss
// counts only once the mode's window has had the focus, so a window manager
// that withholds the focus while the window opens ends nothing. The answer to Deactivating: RunWhileInactive keeps the draw calls
// going; StayActive refuses a close request (focus on X11 cannot be refused);
// any other answer lets a close request end the loop.
void attachSuspendHandler(SuspendHandler handler);

// Clears the exit request, then runs passes until one ends with it set: each
// pass hands every queued input event to its handler, calls the logic
// handler, then the draw handler while the application is active. Passes
// while nothing draws wait up to a refresh period for input instead of
// spinning. A termination signal (SIGTERM, SIGINT) ends the loop too. Without
// initFramework it returns at once with kResultFrameworkMissing.
void runFrameworkLoop();
// The loop ends after the current pass.
void requestLoopExit();

#endif
