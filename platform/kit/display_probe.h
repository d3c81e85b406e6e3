// Where detection learns what the display is. The kit asks SDL; tests hand
// it a list of their own.
//
// The display's own mode is the entry of the answer with the most pixels
// (the first of them on a tie). Its width and height are the display's size:
// every mode up to that size can be offered, whether the display lists it or
// not, since a mode is shown on the desktop, scaled, without changing the
// display's mode. Its depth is the display's own depth (the drivers of
// kit/drivers.h that keep to it) and its refresh rate the rate frames are
// paced to. SDL's probe answers with the desktop's mode alone; a list of
// several modes, as tests give, stands for a display that runs at the largest.
#ifndef VORTALINE_KIT_DISPLAY_PROBE_H
#define VORTALINE_KIT_DISPLAY_PROBE_H

#include <cstdint>

struct ProbedDisplayMode {
  int32_t width;
  int32_t height;
  int32_t bitsPerPixel;  // 8, 15, 16, 24 or 32: what the display stores per pixel
  int32_t refreshRate;   // Hz; 0 when the display does not say
};

constexpr int kMaxProbedModes = 256;

// Writes up to `capacity` modes and gives their count; -1 when there is no
// display to ask. An answer of no modes describes a display that offers none.
using DisplayModeProbe = int (*)(ProbedDisplayMode* modes, int capacity);

// Replaces the probe; null puts SDL's back.
void setDisplayModeProbe(DisplayModeProbe probe);

#endif
