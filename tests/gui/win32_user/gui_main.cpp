// The GUI tests run on the real backend: no headless activation here.
#include <gtest/gtest.h>
// X11's headers define None and friends as macros: after GoogleTest.
#include <FL/Fl.H>
#include <FL/x.H>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the cases (CTest's discovery, often without a display) needs none.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  // A busy X server now and then turns a connection away; FLTK would exit
  // at once, so the display is opened here with a few retries.
  Display* display = nullptr;
  for (int attempt = 0; attempt < 20 && display == nullptr; ++attempt) {
    display = XOpenDisplay(nullptr);
    if (display == nullptr) usleep(250000);
  }
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  fl_open_display(display);
  return RUN_ALL_TESTS();
}
