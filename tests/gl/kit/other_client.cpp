#include "other_client.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace {

Display* asDisplay(void* display) { return static_cast<Display*>(display); }

// Xvfb turns away a few percent of connections opened right after another
// one closed; a moment later the same connection gets through.
Display* openDisplayWithRetries() {
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (Display* display = XOpenDisplay(nullptr)) return display;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return nullptr;
}

}  // namespace

OtherClient::OtherClient() : display_(openDisplayWithRetries()) {}

OtherClient::~OtherClient() {
  if (display_ != nullptr) XCloseDisplay(asDisplay(display_));
}

bool OtherClient::canGrabKeyboard() {
  Display* d = asDisplay(display_);
  int status = XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (status == GrabSuccess) XUngrabKeyboard(d, CurrentTime);
  XSync(d, False);
  return status == GrabSuccess;
}

bool OtherClient::canGrabPointer() {
  Display* d = asDisplay(display_);
  int status = XGrabPointer(d, DefaultRootWindow(d), False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                            CurrentTime);
  if (status == GrabSuccess) XUngrabPointer(d, CurrentTime);
  XSync(d, False);
  return status == GrabSuccess;
}
