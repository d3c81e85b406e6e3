// The real backend, and the kit's detection asking the X display through SDL.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../../../platform/win32/backends/fltk/fltk_display.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the cases (CTest's discovery, often without a display) needs none.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  setenv("SDL_VIDEODRIVER", "x11", 1);
  win32::ensureFltkDisplay();
  return RUN_ALL_TESTS();
}
