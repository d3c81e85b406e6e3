// One run of the saver's input handlers and frame loop, driven step by step
// the way the kit's framework loop would drive them, every step checked as
// it happens (input_handlers_fuzz.cpp lists the properties).
#ifndef VORTALINE_FUZZ_INPUT_HANDLERS_CHECKED_RUN_H
#define VORTALINE_FUZZ_INPUT_HANDLERS_CHECKED_RUN_H

#include <cstdint>
#include <string>

#include "platform/kit/kit.h"

class CheckedRun {
 public:
  // The saver's statics as a process starts with them, then the settings a
  // run would have: the password flag, the password set with setPassword
  // (up to its first 0 byte) and the display mode.
  CheckedRun(std::int16_t passwordFlag, const std::string& password, std::int32_t width, std::int32_t height);

  // The loop has ended (or the process): no further step.
  bool over() const { return over_; }
  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }

  void key(std::uint32_t eventCode, std::uint32_t message);
  void typePassword();
  void mouseDown(std::uint32_t button);
  void mouseMove(std::int32_t x, std::int32_t y);
  void focus(SuspendReason reason);
  void runTimer(std::uint32_t micros);
  // The end of a loop pass: the logic pass, then the draw pass while the
  // saver has the focus. The loop ends after a pass that asked it to.
  void pass();
  // The pass that the events behind the last pass would get.
  void finish();

 private:
  bool withPassword() const;
  std::int32_t wokenState() const;
  void checkAlways() const;
  void drawPass();
  // With a password, only the right Enter leads to the end, and only while
  // nothing has undone it; without, any input does.
  void noteEndCause(bool rightEnter, bool isInput);

  std::string password_;
  std::int32_t width_;
  std::int32_t height_;
  bool active_ = true;
  bool moved_ = false;
  std::int32_t firstMoveX_ = 0;
  std::int32_t firstMoveY_ = 0;
  bool endAllowed_ = false;
  bool eventsPending_ = false;
  int passes_ = 0;
  bool over_ = false;
};

#endif
