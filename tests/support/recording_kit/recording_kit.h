// A recording stand-in for the graphics kit, for tests of the saver's
// start-up, scene set-up, frame loop and input. Every kit operation the saver
// calls appends one call to recording_gl's record, so kit and GL calls form
// one sequence; answers and the framework loop's passes are scripted.
//
// Recorded arguments: numbers as they pass; a file name or a text as the
// call's text (checkBitmapFile, readBitmapFile, initFramework, exitWithError);
// a picture by the name it was read from (drawBitmap, freeBitmap). The seven
// attach operations record no argument; handlers() tells which they attached.
// applyDriverSelection records the record's nine flags and two bytes.
// queryModeResolution answers from the kit's own mode table.
//
// Misuse that the real kit would answer with a result is added to
// recording_gl::errors(): drawing into a DrawContext that initFramework did
// not give, drawing or freeing a picture that is not read, entering an
// unfilled mode record.
//
// exitWithError records the call, writes every recorded call to stderr and
// ends the process with code 255, as the real one does; tests reach it in
// death tests and read the sequence there.
#ifndef VORTALINE_RECORDING_KIT_H
#define VORTALINE_RECORDING_KIT_H

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/kit/kit.h"

namespace recording_kit {

struct Answers {
  bool initFrameworkFails = false;
  bool modeOffered = true;     // lookupFrameworkMode fills the record
  int enterDisplayMode = 1;
  int setupGLContext = 1;
  std::set<std::string> missingPictures;  // checkBitmapFile 0, readBitmapFile null
  // What takeResultCode gives after a scripted failure.
  std::int32_t failureResult = kResultModeSetFailed;
};

// The handlers attached so far (null where none).
struct Handlers {
  LoopHandler logic = nullptr;
  LoopHandler draw = nullptr;
  EventHandler keyDown = nullptr;
  EventHandler keyRepeat = nullptr;
  EventHandler mouseDown = nullptr;
  EventHandler mouseMove = nullptr;
  SuspendHandler suspend = nullptr;
};

// Back to the default answers, no handlers, no loop script, timer 0, no
// picture read (those still read are freed), a fresh framework context of
// 0 x 0; also recording_gl::reset().
void reset();
Answers& answers();
const Handlers& handlers();
// The context initFramework hands out (its first field the stand-in's one
// DrawContext, which takes the size of the mode entered); tests of the
// handlers may use it without initFramework.
FrameworkContext* context();

// What readIntervalTimer gives: startIntervalTimer sets it to 0, a test sets
// it to anything. stopIntervalTimer leaves it.
void setTimer(std::uint32_t micros);
std::uint32_t timer();

// runFrameworkLoop calls beforePass(n), n from 1, at the start of each pass,
// where the real loop hands out the queued events: the test delivers them
// there with deliver() and suspend(). The pass then calls the logic handler,
// and the draw handler while active. The loop ends after a pass in which
// requestLoopExit was called, and gives up after maxPasses passes.
void scriptLoop(int maxPasses, std::function<void(int pass)> beforePass = {});
// Passes the last runFrameworkLoop ran, and whether it ended by request.
int loopPasses();
bool loopEndedByRequest();

// Hands the event to the handler attached for its code, as the loop's
// dispatch does.
void deliver(InputEvent event);
// Focus loss or return through the suspend handler: Deactivating stops the
// draw calls unless the answer is RunWhileInactive; Reactivated resumes them.
SuspendAnswer suspend(SuspendReason reason);

// Events as the kit makes them: a key with its character in the message's low
// byte, a button, a mouse position in mode pixels.
InputEvent keyDown(std::uint8_t character);
InputEvent keyRepeat(std::uint8_t character);
InputEvent mouseDown(std::uint32_t button = 1);
InputEvent mouseMove(std::int32_t x, std::int32_t y);

// Pictures read and not yet freed.
int livePictures();
// The text describeResult gives for a code: "kit result <code>".
std::string resultText(std::int32_t code);

}  // namespace recording_kit

#endif
