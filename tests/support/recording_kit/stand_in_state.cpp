#include "recording_kit/stand_in_state.h"

#include <set>

#include "recording_gl/recorder.h"
#include "recording_gl/recording_gl.h"

namespace recording_kit {
namespace detail {

StandIn& standIn() {
  static StandIn instance;
  return instance;
}

namespace {

std::set<const LoadedBitmap*>& livePictureSet() {
  static std::set<const LoadedBitmap*> pictures;
  return pictures;
}

}  // namespace

std::string pictureName(const LoadedBitmap* bitmap, const char* operation) {
  if (bitmap == nullptr) return "(null)";
  if (livePictureSet().count(bitmap) == 0) {
    recording_gl::detail::addError(std::string(operation) + ": a picture that is not read");
    return "(unknown)";
  }
  return reinterpret_cast<const StandInPicture*>(bitmap)->name;
}

void fail(std::int32_t code) { standIn().result = code; }

void notePictureRead(const LoadedBitmap* bitmap) {
  livePictureSet().insert(bitmap);
  ++standIn().livePictures;
}

void notePictureFreed(const LoadedBitmap* bitmap) {
  livePictureSet().erase(bitmap);
  --standIn().livePictures;
}

}  // namespace detail

void reset() {
  recording_gl::reset();
  detail::standIn() = detail::StandIn{};
  detail::standIn().context.drawContext = &detail::standIn().drawContext;
  // Pictures a test left unread are freed with the rest of the stand-in;
  // a pointer to one must not outlive the reset.
  for (const LoadedBitmap* picture : detail::livePictureSet())
    delete reinterpret_cast<const detail::StandInPicture*>(picture);
  detail::livePictureSet().clear();
}

Answers& answers() { return detail::standIn().answers; }
const Handlers& handlers() { return detail::standIn().handlers; }
FrameworkContext* context() { return &detail::standIn().context; }
void setTimer(std::uint32_t micros) { detail::standIn().timer = micros; }
std::uint32_t timer() { return detail::standIn().timer; }

void scriptLoop(int maxPasses, std::function<void(int pass)> beforePass) {
  detail::standIn().maxPasses = maxPasses;
  detail::standIn().beforePass = std::move(beforePass);
}

int loopPasses() { return detail::standIn().passes; }
bool loopEndedByRequest() { return detail::standIn().endedByRequest; }
int livePictures() { return detail::standIn().livePictures; }
std::string resultText(std::int32_t code) { return "kit result " + std::to_string(code); }

namespace {

InputEvent event(std::uint32_t code, std::int32_t x, std::int32_t y, std::uint32_t message) {
  InputEvent e{};
  e.code = code;
  e.x = x;
  e.y = y;
  e.message = message;
  return e;
}

}  // namespace

InputEvent keyDown(std::uint8_t character) { return event(kEventKeyDown, 0, 0, character); }
InputEvent keyRepeat(std::uint8_t character) { return event(kEventKeyRepeat, 0, 0, character); }
InputEvent mouseDown(std::uint32_t button) { return event(kEventMouseDown, 0, 0, button); }
InputEvent mouseMove(std::int32_t x, std::int32_t y) { return event(kEventMouseMove, x, y, 0); }

void deliver(InputEvent e) {
  const Handlers& h = detail::standIn().handlers;
  EventHandler handler = nullptr;
  switch (e.code) {
    case kEventKeyDown: handler = h.keyDown; break;
    case kEventKeyRepeat: handler = h.keyRepeat; break;
    case kEventMouseDown: handler = h.mouseDown; break;
    case kEventMouseMove: handler = h.mouseMove; break;
    default: break;
  }
  if (handler != nullptr) handler(&e);
}

SuspendAnswer suspend(SuspendReason reason) {
  detail::StandIn& k = detail::standIn();
  if (reason == Deactivating) {
    k.active = false;
    k.drawWhileInactive = false;
  }
  SuspendAnswer answer = k.handlers.suspend != nullptr ? k.handlers.suspend(&k.drawContext, reason) : WaitWhileInactive;
  if (reason == Deactivating) k.drawWhileInactive = answer == RunWhileInactive;
  if (reason == Reactivated) k.active = true;
  return answer;
}

}  // namespace recording_kit

// The kit's own mode table answers queryModeResolution; its failures land here.
namespace kit {
void setResult(std::int32_t code) { recording_kit::detail::fail(code); }
}  // namespace kit
