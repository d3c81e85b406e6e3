// What input does while the saver runs: the key and mouse handlers, the
// focus handler, and the password prompt with its timeout.
#ifndef VORTALINE_SAVER_INPUT_H
#define VORTALINE_SAVER_INPUT_H

#include <cstdint>

#include "platform/kit/kit.h"
#include "saver/settings.h"

enum PromptTimerState : std::int32_t {
  Idle = 0,      // no timeout counting
  Restart = 1,   // input asked for the timeout to begin again; the next prompt drawing takes the time
  Counting = 2,  // counting from startTime
};

struct PromptTimer {
  PromptTimerState state;
  std::uint32_t startTime;  // a readIntervalTimer reading, microseconds
};

constexpr std::uint32_t kPromptTimeoutMicros = 20000000u;
constexpr std::int32_t kMouseDeadZone = 4;

// The characters typed at the prompt, zero-terminated, at most kMaxPasswordChars.
extern char typedPassword[kMaxPasswordChars + 1];
extern std::int32_t typedLength;
extern PromptTimer promptTimer;
// Where the mouse first moved in this run (-1, -1 until then); never moved after.
extern std::int32_t mouseOriginX;
extern std::int32_t mouseOriginY;

// Key down and key repeat: the first key wakes the saver (and is not typed);
// after that, characters 31 to 126 are typed, Backspace takes one back, and
// Enter tests the password.
void onKey(InputEvent* event);
// Any button, in any state: wakes the saver.
void onMouseDown(InputEvent* event);
// The first move records the origin; a move more than kMouseDeadZone pixels
// from it on either axis wakes the saver.
void onMouseMove(InputEvent* event);
// Without a password, losing the focus ends the process at once with exit
// code 0; every other case stays active.
SuspendAnswer onSuspend(DrawContext* context, SuspendReason reason);
// The picture in the middle of the frame, one dot per typed character, and
// the prompt's inactivity timeout.
void drawPasswordPrompt(FrameworkContext* context);

#endif
