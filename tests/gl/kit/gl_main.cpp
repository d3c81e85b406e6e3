// The kit's GL tests: SDL on the X display (xvfb-run's), message boxes on the
// headless backend, and death tests that start afresh rather than fork a
// process holding an X connection.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  headless::activate();
  return RUN_ALL_TESTS();
}
