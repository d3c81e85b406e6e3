// One detection: which modes of the table the enabled drivers serve on the
// display the probe describes, with each mode's driver and pages.
#ifndef VORTALINE_KIT_SRC_DETECTION_H
#define VORTALINE_KIT_SRC_DETECTION_H

#include "drivers.h"

namespace kit {

struct Detection {
  DetectedModeList list[kDisplayModeCount + 1];  // the detected ids in table order, then kModeListEnd
  int32_t count;
  int8_t driver[kDisplayModeCount];      // serving driver per id; -1 when not detected
  uint8_t pages[kDisplayModeCount];      // 0 when not detected
};

// Depth filter: bits of kFilter8Bit ... kFilter32Bit; onlyDriver and onlyMode
// -1 for any.
void detect(const bool enabled[kDriverCount], uint8_t depthFilter, int32_t onlyDriver, DisplayModeId onlyMode,
            const DisplayOffer& display, Detection* out);

// Asks the current probe. False when there is no display to ask.
bool probeDisplay(DisplayOffer* display);

// The display as the last probeDisplayDrivers saw it.
const DisplayOffer& lastProbedDisplay();

// SDL's probe: the desktop's mode of the first display.
int sdlDisplayModeProbe(ProbedDisplayMode* modes, int capacity);

}  // namespace kit

#endif
