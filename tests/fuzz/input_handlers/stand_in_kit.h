// The few kit calls the saver's input handlers, its prompt and its frame
// loop make, standing in for the real kit, which needs a display: a timer
// the target drives, the loop's exit request, and the prompt's 2D drawing,
// checked as it happens. Every other kit call the saver's library names is
// one no handler may reach; it is a finding.
#ifndef VORTALINE_FUZZ_INPUT_HANDLERS_STAND_IN_KIT_H
#define VORTALINE_FUZZ_INPUT_HANDLERS_STAND_IN_KIT_H

#include <cstdint>

#include "platform/kit/kit.h"

namespace stand_in_kit {

struct Record {
  std::uint32_t timer = 0;  // what readIntervalTimer gives
  bool timerStopped = false;
  std::uint32_t lastTimerRead = 0;
  int loopExitRequests = 0;
  // What was drawn and presented since the last clearDrawing().
  int framesPresented = 0;
  int picturesDrawn = 0;
  std::int32_t pictureLeft = 0;
  std::int32_t pictureTop = 0;
  int dotsDrawn = 0;
  bool dotsBlack = true;        // every dot drawn in black
  bool dotsInPicture = true;    // every dot inside the picture drawn before it
  bool dotsRound = true;        // both radii alike
};

// A fresh record, and a context and prompt picture for a mode of that size:
// the picture has the size the saver's picture file has for that mode.
void reset(std::int32_t width, std::int32_t height);
const Record& record();
void clearDrawing();

FrameworkContext* context();
LoadedBitmap* picture();

// The timer runs on (modulo 2^32, as the real one counts), unless stopped.
void advanceTimer(std::uint32_t micros);

}  // namespace stand_in_kit

#endif
