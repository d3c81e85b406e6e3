// A display whose modes the test chooses, put in place of SDL's for a scope.
#ifndef VORTALINE_TESTS_KIT_FAKE_DISPLAY_H
#define VORTALINE_TESTS_KIT_FAKE_DISPLAY_H

#include <display_probe.h>
#include <kit.h>

#include <vector>

class FakeDisplay {
 public:
  // Without modes the display cannot be asked at all.
  explicit FakeDisplay(std::vector<ProbedDisplayMode> modes, bool present = true) {
    current() = modes;
    present_() = present;
    setDisplayModeProbe(&probe);
    disableAllDisplayDrivers();
  }
  ~FakeDisplay() {
    setDisplayModeProbe(nullptr);
    disableAllDisplayDrivers();
    takeResultCode();
  }
  FakeDisplay(const FakeDisplay&) = delete;
  FakeDisplay& operator=(const FakeDisplay&) = delete;

 private:
  static std::vector<ProbedDisplayMode>& current() {
    static std::vector<ProbedDisplayMode> modes;
    return modes;
  }
  static bool& present_() {
    static bool present = true;
    return present;
  }
  static int probe(ProbedDisplayMode* modes, int capacity) {
    if (!present_()) return -1;
    int n = 0;
    for (const ProbedDisplayMode& m : current())
      if (n < capacity) modes[n++] = m;
    return n;
  }
};

// The detected list as a vector, without its end mark.
inline std::vector<int> detectedModes() {
  std::vector<int> ids;
  const DetectedModeList* list = queryDetectedModes();
  for (int i = 0; list[i] != kModeListEnd; ++i) ids.push_back(list[i]);
  return ids;
}

#endif
