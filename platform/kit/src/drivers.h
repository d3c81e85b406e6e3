// The eight display drivers: their names, files, and which modes of the
// table each can serve on a given display (the mapping kit/drivers.h
// describes).
#ifndef VORTALINE_KIT_SRC_DRIVERS_H
#define VORTALINE_KIT_SRC_DRIVERS_H

#include "../display_probe.h"
#include "../kit.h"

namespace kit {

// The display as detection sees it: its own mode, whose size bounds every
// mode offered and whose depth is the display's own.
struct DisplayOffer {
  bool hasMode;  // false when the probe reported no mode
  ProbedDisplayMode own;
};

// The display's own mode among the probe's answer (display_probe.h).
DisplayOffer displayFromProbe(const ProbedDisplayMode* modes, int count);

// The order in which drivers are asked; the first that serves a mode serves it.
extern const int32_t kServeOrder[kDriverCount];

bool driverServes(int32_t driver, DisplayModeId mode, const DisplayOffer& display);
int driverPages(int32_t driver, DisplayModeId mode);
// The first driver of kServeOrder that is enabled and serves the mode; -1.
int32_t servingDriver(const bool enabled[kDriverCount], DisplayModeId mode, const DisplayOffer& display);

// The drivers that disableAllDisplayDrivers and enableDisplayDrivers switch.
bool* detectionDrivers();

}  // namespace kit

#endif
