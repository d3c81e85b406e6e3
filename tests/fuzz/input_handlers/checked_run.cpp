#include "checked_run.h"

#include <cstdlib>
#include <cstring>

#include "exit_seam.h"
#include "fuzz_support.h"
#include "saver/input.h"
#include "saver/scene.h"
#include "saver/settings.h"
#include "saver/star_field.h"
#include "stand_in_kit.h"

namespace {

// Far above the passes of any run, so that no pass renders the scene: its
// drawing wants a GL context and has tests of its own, and input does the
// same to a pass either way. frameCounter then never returns to -1, so the
// logic pass never ticks the scene either.
constexpr std::int16_t kNeverRendering = 32767;
constexpr int kMaxPasses = 30000;
static_assert(kMaxPasses < kNeverRendering, "a run ends before a pass would render");

constexpr unsigned char kEnter = 13;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kFirstTyped = 31;
constexpr unsigned char kLastTyped = 126;

// What a step may change, taken before it.
struct Snapshot {
  std::int32_t state;
  std::string typed;
  PromptTimer timer;
  int loopExitRequests;
};

std::string typedText() { return std::string(typedPassword, strnlen(typedPassword, sizeof typedPassword)); }

Snapshot snapshot() {
  return Snapshot{SaverState, typedText(), promptTimer, stand_in_kit::record().loopExitRequests};
}

bool sameTimer(const PromptTimer& a, const PromptTimer& b) {
  return a.state == b.state && a.startTime == b.startTime;
}

// The text at the prompt after one more key, by the typing rules.
std::string typedAfter(std::string text, unsigned char code) {
  if (code == kBackspace) {
    if (!text.empty()) text.pop_back();
  } else if (code >= kFirstTyped && code <= kLastTyped && text.size() < std::size_t{kMaxPasswordChars}) {
    text += static_cast<char>(code);
  }
  return text;
}

struct SuspendCall {
  SuspendReason reason;
  SuspendAnswer answer;
};

void callOnSuspend(void* data) {
  auto* call = static_cast<SuspendCall*>(data);
  call->answer = onSuspend(stand_in_kit::context()->drawContext, call->reason);
}

}  // namespace

CheckedRun::CheckedRun(std::int16_t passwordFlag, const std::string& password, std::int32_t width,
                       std::int32_t height)
    : password_(password.c_str()), width_(width), height_(height) {
  SaverState = Running;
  frameCounter = 0;
  std::memset(typedPassword, 0, sizeof typedPassword);
  typedLength = 0;
  promptTimer = PromptTimer{Idle, 0};
  mouseOriginX = -1;
  mouseOriginY = -1;
  starField = nullptr;

  saverSettings.setDefaults();
  saverSettings.passwordEnabled = passwordFlag;
  saverSettings.setPassword(password_.c_str());
  FUZZ_CHECK(saverSettings.passwordDigest.empty() == password_.empty());
  saverSettings.xResolution = width;
  saverSettings.yResolution = height;
  saverSettings.speed = kNeverRendering;

  stand_in_kit::reset(width, height);
  frameworkContext = stand_in_kit::context();
  // As the scene's set-up has it: a prompt picture only with a password.
  promptPicture = passwordFlag == 1 ? stand_in_kit::picture() : nullptr;
}

// The handlers take a flag of exactly 1 for a password and any other value
// for none, so that whatever a settings file holds, input ends the saver.
bool CheckedRun::withPassword() const { return saverSettings.passwordEnabled == 1; }

std::int32_t CheckedRun::wokenState() const { return withPassword() ? PromptShown : ExitRequested; }

void CheckedRun::checkAlways() const {
  FUZZ_CHECK(typedLength >= 0 && typedLength <= kMaxPasswordChars);
  FUZZ_CHECK(typedPassword[typedLength] == '\0');
  FUZZ_CHECK(std::strlen(typedPassword) == static_cast<std::size_t>(typedLength));
  for (std::int32_t i = 0; i < typedLength; ++i) {
    const auto c = static_cast<unsigned char>(typedPassword[i]);
    FUZZ_CHECK(c >= kFirstTyped && c <= kLastTyped);
  }
  FUZZ_CHECK(SaverState == Running || SaverState == PromptShown || SaverState == ExitRequested);
  FUZZ_CHECK(promptTimer.state == Idle || promptTimer.state == Restart || promptTimer.state == Counting);
  FUZZ_CHECK(withPassword() || SaverState != PromptShown);
}

void CheckedRun::noteEndCause(bool rightEnter, bool isInput) {
  if (withPassword()) {
    endAllowed_ = SaverState == ExitRequested && (endAllowed_ || rightEnter);
  } else {
    endAllowed_ = endAllowed_ || isInput;
  }
}

void CheckedRun::key(std::uint32_t eventCode, std::uint32_t message) {
  const Snapshot before = snapshot();
  InputEvent event{eventCode, 0, 0, 0, message, 0};
  onKey(&event);
  eventsPending_ = true;
  checkAlways();
  FUZZ_CHECK(promptTimer.state == Restart);
  FUZZ_CHECK(stand_in_kit::record().loopExitRequests == before.loopExitRequests);

  const auto code = static_cast<unsigned char>(message & 0xFFu);
  const bool rightEnter = before.state != Running && code == kEnter && before.typed == password_;
  if (before.state == Running) {
    // The key that wakes the saver is never typed.
    FUZZ_CHECK(SaverState == wokenState());
    FUZZ_CHECK(typedText() == before.typed);
  } else if (code == kEnter && rightEnter) {
    FUZZ_CHECK(SaverState == ExitRequested);
    FUZZ_CHECK(typedText() == before.typed);
  } else if (code == kEnter) {
    FUZZ_CHECK(SaverState == Running);
    FUZZ_CHECK(typedLength == 0);
  } else {
    FUZZ_CHECK(SaverState == before.state);
    FUZZ_CHECK(typedText() == typedAfter(before.typed, code));
  }
  noteEndCause(rightEnter, true);
}

void CheckedRun::typePassword() {
  for (char c : password_) key(kEventKeyDown, static_cast<unsigned char>(c));
}

void CheckedRun::mouseDown(std::uint32_t button) {
  const Snapshot before = snapshot();
  InputEvent event{kEventMouseDown, 0, 0, 0, button, 0};
  onMouseDown(&event);
  eventsPending_ = true;
  checkAlways();
  // Any button in any state: the prompt with a password, the end without.
  FUZZ_CHECK(SaverState == wokenState());
  FUZZ_CHECK(promptTimer.state == Restart);
  FUZZ_CHECK(typedText() == before.typed);
  FUZZ_CHECK(stand_in_kit::record().loopExitRequests == before.loopExitRequests);
  noteEndCause(false, true);
}

void CheckedRun::mouseMove(std::int32_t x, std::int32_t y) {
  const Snapshot before = snapshot();
  InputEvent event{kEventMouseMove, 0, x, y, 0, 0};
  onMouseMove(&event);
  eventsPending_ = true;
  checkAlways();
  FUZZ_CHECK(typedText() == before.typed);
  FUZZ_CHECK(stand_in_kit::record().loopExitRequests == before.loopExitRequests);
  const bool first = !moved_;
  if (first) {
    moved_ = true;
    firstMoveX_ = x;
    firstMoveY_ = y;
  }
  const bool inDeadZone = std::abs(x - firstMoveX_) <= kMouseDeadZone && std::abs(y - firstMoveY_) <= kMouseDeadZone;
  if (first || inDeadZone) {
    // A mouse that trembles where it first moved changes nothing.
    FUZZ_CHECK(SaverState == before.state);
    FUZZ_CHECK(sameTimer(promptTimer, before.timer));
  } else {
    FUZZ_CHECK(SaverState == wokenState());
    FUZZ_CHECK(promptTimer.state == Restart);
  }
  noteEndCause(false, true);
}

void CheckedRun::focus(SuspendReason reason) {
  const Snapshot before = snapshot();
  SuspendCall call{reason, RunWhileInactive};
  const exit_seam::Outcome outcome = exit_seam::catchExit(callOnSuspend, &call);
  checkAlways();
  if (outcome.exited) {
    // Only losing the focus without a password ends the process, with 0,
    // once the timer is stopped and the loop asked to end.
    FUZZ_CHECK(!withPassword() && reason == Deactivating);
    FUZZ_CHECK(outcome.code == 0);
    FUZZ_CHECK(SaverState == ExitRequested);
    FUZZ_CHECK(stand_in_kit::record().timerStopped);
    FUZZ_CHECK(stand_in_kit::record().loopExitRequests == before.loopExitRequests + 1);
    noteEndCause(false, true);
    FUZZ_CHECK(endAllowed_);
    over_ = true;
    return;
  }
  FUZZ_CHECK(withPassword() || reason == Reactivated);
  FUZZ_CHECK(call.answer == StayActive);
  FUZZ_CHECK(SaverState == before.state);
  FUZZ_CHECK(typedText() == before.typed);
  FUZZ_CHECK(sameTimer(promptTimer, before.timer));
  FUZZ_CHECK(stand_in_kit::record().loopExitRequests == before.loopExitRequests);
  FUZZ_CHECK(!stand_in_kit::record().timerStopped);
  // The kit stops the draw calls on focus loss unless asked to run on, and
  // goes on with them when the focus is back.
  active_ = reason == Reactivated;
  eventsPending_ = true;
  noteEndCause(false, reason == Deactivating);
}

void CheckedRun::runTimer(std::uint32_t micros) { stand_in_kit::advanceTimer(micros); }

void CheckedRun::pass() {
  ++passes_;
  eventsPending_ = false;
  const Snapshot before = snapshot();
  onLogicPass();
  checkAlways();
  FUZZ_CHECK(SaverState == before.state);
  FUZZ_CHECK(typedText() == before.typed);
  FUZZ_CHECK(sameTimer(promptTimer, before.timer));
  const int asked = stand_in_kit::record().loopExitRequests - before.loopExitRequests;
  FUZZ_CHECK(asked == (SaverState == ExitRequested ? 1 : 0));
  if (asked != 0) FUZZ_CHECK(endAllowed_);
  // A pass that asked for the end still draws.
  if (active_) drawPass();
  if (asked != 0 || passes_ >= kMaxPasses) over_ = true;
}

void CheckedRun::finish() {
  if (eventsPending_ && !over_) pass();
}

void CheckedRun::drawPass() {
  const Snapshot before = snapshot();
  stand_in_kit::clearDrawing();
  drawFrame();
  checkAlways();
  const stand_in_kit::Record& drawn = stand_in_kit::record();
  FUZZ_CHECK(drawn.framesPresented == 1);
  FUZZ_CHECK(drawn.loopExitRequests == before.loopExitRequests);
  // The timer is restarted long before its count could wrap.
  FUZZ_CHECK(drawn.timer <= kTimerRestartMicros);

  if (before.state == PromptShown) {
    // The picture, then one black dot per typed character, inside it.
    FUZZ_CHECK(drawn.picturesDrawn == 1);
    FUZZ_CHECK(drawn.dotsDrawn == static_cast<int>(before.typed.size()));
    FUZZ_CHECK(drawn.dotsBlack && drawn.dotsRound && drawn.dotsInPicture);
  } else {
    FUZZ_CHECK(drawn.picturesDrawn == 0 && drawn.dotsDrawn == 0);
  }

  // The prompt closes exactly when its timeout has counted past 20 seconds,
  // in unsigned 32-bit arithmetic, and that is all a draw pass changes.
  const bool counting = before.state == PromptShown && before.timer.state == Counting;
  const bool timedOut = counting && drawn.lastTimerRead - before.timer.startTime > kPromptTimeoutMicros;
  if (timedOut) {
    FUZZ_CHECK(SaverState == Running);
    FUZZ_CHECK(typedLength == 0);
    FUZZ_CHECK(promptTimer.state == Idle);
  } else {
    FUZZ_CHECK(SaverState == before.state);
    FUZZ_CHECK(typedText() == before.typed);
  }
  if (before.state == PromptShown && before.timer.state == Restart) {
    FUZZ_CHECK(promptTimer.state == Counting && promptTimer.startTime == drawn.lastTimerRead);
  }
  if (before.state != PromptShown) FUZZ_CHECK(sameTimer(promptTimer, before.timer));
  noteEndCause(false, false);
}
