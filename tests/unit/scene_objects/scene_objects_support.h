// Helpers for the object set's tests: a second copy of the generator's
// formula to work expectations out with, and a guard that puts the settings
// and the label font back after each test.
#ifndef VORTALINE_TESTS_SCENE_OBJECTS_SUPPORT_H
#define VORTALINE_TESTS_SCENE_OBJECTS_SUPPORT_H

#include <cstdint>
#include <memory>

#include "saver/label_font.h"
#include "saver/object_set.h"
#include "saver/random.h"
#include "saver/settings.h"

namespace scene_objects_test {

// seed = seed * 1103515245 + 12345, result (seed >> 16) & 0x7FFF, written
// out here so the tests do not take the saver's word for it.
class ReferenceRandom {
 public:
  explicit ReferenceRandom(std::uint32_t seed) : seed_(seed) {}
  int next() {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<int>((seed_ >> 16) & 0x7FFFu);
  }
  void skip(int count) {
    for (int i = 0; i < count; ++i) next();
  }

 private:
  std::uint32_t seed_;
};

// True when the saver's generator is exactly where ref is: its next few
// draws are the same.
inline bool generatorAt(ReferenceRandom ref) {
  for (int i = 0; i < 3; ++i) {
    if (drawRandom() != ref.next()) return false;
  }
  return true;
}

// Defaults before and after each test; no font unless a test lends one.
class SettingsGuard {
 public:
  SettingsGuard() { saverSettings.setDefaults(); }
  ~SettingsGuard() {
    saverSettings.setDefaults();
    labelFont = nullptr;
  }
  SettingsGuard(const SettingsGuard&) = delete;
  SettingsGuard& operator=(const SettingsGuard&) = delete;
};

// Only the one movement pattern enabled.
inline void enableOnlyPattern(int pattern) {
  std::int16_t* flags[] = {&saverSettings.moveClover,      &saverSettings.moveSwirl,
                           &saverSettings.moveBounce,      &saverSettings.moveBounceSwirl,
                           &saverSettings.moveRotateLarge, &saverSettings.moveRotateSmall,
                           &saverSettings.moveWarp,        &saverSettings.moveTSpin,
                           &saverSettings.moveBounceSwirl2};
  for (int p = 0; p < 9; ++p) *flags[p] = p == pattern ? 1 : 0;
}

inline const char* patternName(int pattern) {
  static const char* const names[] = {"ReturnToCenter", "Clover",      "Swirl",
                                      "Bounce",         "BounceSwirl", "RotateLarge",
                                      "RotateSmall",    "Warp",        "TSpin",
                                      "BounceSwirl2"};
  return pattern >= -1 && pattern <= 8 ? names[pattern + 1] : "unknown";
}

// Ticks until the emitter is back at the centre and the next tick would draw
// a new pattern; false when that has not happened within a bound far above
// any wave's length, so a wave that never ends fails instead of hanging.
inline bool finishWave(ObjectSet& set) {
  for (int tick = 0; tick < 100000 && set.patternActive == 1; ++tick) set.update();
  return set.patternActive == 0;
}

// A set fresh from its constructor, off the stack: it is some 50 KB.
inline std::unique_ptr<ObjectSet> makeSet() { return std::make_unique<ObjectSet>(); }

}  // namespace scene_objects_test

#endif
