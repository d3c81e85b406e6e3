// Where detection learns which modes the display offers. The kit asks SDL;
// tests hand it a list of their own.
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
// display to ask.
using DisplayModeProbe = int (*)(ProbedDisplayMode* modes, int capacity);

// Replaces the probe; null puts SDL's back.
void setDisplayModeProbe(DisplayModeProbe probe);

#endif
