// The GUI tests run on the real backend: no headless activation here.
#include <gtest/gtest.h>

#include "../../../platform/win32/backends/fltk/fltk_display.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the cases (CTest's discovery, often without a display) needs none.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  win32::ensureFltkDisplay();
  return RUN_ALL_TESTS();
}
