#include "saver/input.h"

#include <cstdlib>
#include <cstring>

#include "saver/prompt_geometry.h"
#include "saver/scene.h"

char typedPassword[kMaxPasswordChars + 1] = {};
std::int32_t typedLength = 0;
PromptTimer promptTimer = {Idle, 0};
std::int32_t mouseOriginX = -1;
std::int32_t mouseOriginY = -1;

namespace {

constexpr unsigned kEnter = 13;
constexpr unsigned kBackspace = 8;
constexpr unsigned kFirstTyped = 31;
constexpr unsigned kLastTyped = 126;

// Only a flag of exactly 1 asks for the prompt. Any other value counts as no
// password here, so that whatever a settings file holds, input can end the
// saver.
bool passwordAsked() { return saverSettings.passwordEnabled == 1; }

void wakeUp() {
  SaverState = passwordAsked() ? PromptShown : ExitRequested;
  promptTimer.state = Restart;
}

void clearTyped() {
  typedLength = 0;
  typedPassword[0] = '\0';
}

}  // namespace

void onKey(InputEvent* event) {
  promptTimer.state = Restart;
  if (SaverState == Running) {
    wakeUp();
    return;
  }
  const unsigned code = event->message & 0xFFu;
  if (code == kEnter) {
    if (saverSettings.passwordMatches(typedPassword)) {
      SaverState = ExitRequested;
    } else {
      SaverState = Running;
      clearTyped();
    }
  }
  if (code == kBackspace) {
    typedLength = typedLength > 0 ? typedLength - 1 : 0;
    typedPassword[typedLength] = '\0';
  }
  if (typedLength < kMaxPasswordChars && code >= kFirstTyped && code <= kLastTyped) {
    typedPassword[typedLength] = static_cast<char>(code);
    ++typedLength;
    typedPassword[typedLength] = '\0';
  }
}

void onMouseDown(InputEvent*) { wakeUp(); }

void onMouseMove(InputEvent* event) {
  if (mouseOriginX == -1 && mouseOriginY == -1) {
    mouseOriginX = event->x;
    mouseOriginY = event->y;
    return;
  }
  if (event->x < mouseOriginX - kMouseDeadZone || event->x > mouseOriginX + kMouseDeadZone ||
      event->y < mouseOriginY - kMouseDeadZone || event->y > mouseOriginY + kMouseDeadZone)
    wakeUp();
}

SuspendAnswer onSuspend(DrawContext*, SuspendReason reason) {
  if (!passwordAsked() && reason == Deactivating) {
    SaverState = ExitRequested;
    stopIntervalTimer();
    requestLoopExit();
    std::exit(0);
  }
  return StayActive;
}

void drawPasswordPrompt(FrameworkContext* context) {
  const std::int32_t x = saverSettings.xResolution;
  const std::int32_t y = saverSettings.yResolution;
  const PromptGeometry g = promptGeometry(x, y);
  const std::int32_t s = g.dotRadius;
  const std::int32_t left = x / 2 - g.halfWidth;
  drawBitmap(context->drawContext, left, y / 2 - g.halfHeight, promptPicture, kWriteReplace);
  setDrawColor(0, 0, 0);
  const std::int32_t dots = static_cast<std::int32_t>(std::strlen(typedPassword));
  for (std::int32_t k = 0; k < dots; ++k) drawFilledEllipse(left + 8 * s + 4 * s * k, y / 2 + s, s, s);

  switch (promptTimer.state) {
    case Restart:
      promptTimer.startTime = readIntervalTimer();
      promptTimer.state = Counting;
      break;
    case Counting: {
      const std::uint32_t now = readIntervalTimer();
      // Unsigned on purpose: a timer restarted under a counting timeout
      // gives a wrapped, huge difference and closes the prompt at once.
      if (now - promptTimer.startTime > kPromptTimeoutMicros) {
        promptTimer.state = Idle;
        SaverState = Running;
        clearTyped();
        promptTimer.startTime = now;
      }
      break;
    }
    case Idle: break;
  }
}
