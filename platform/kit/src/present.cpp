#include <GL/gl.h>

#include <chrono>
#include <thread>

#include "framework_state.h"
#include "gl_state.h"
#include "offscreen_frame.h"
#include "results.h"

namespace kit {
namespace {

using Clock = std::chrono::steady_clock;

bool pacing = true;
int swapInterval = -1;  // what was last asked of the driver
Clock::time_point nextDeadline;

void askSwapInterval(int interval) {
  if (swapInterval == interval) return;
  swapInterval = interval;
  SDL_GL_SetSwapInterval(interval);
}

// Where the driver does not wait for the retrace (Xvfb, some software
// renderers), frames would run as fast as they draw; holding each present to
// one refresh period keeps the animation at the display's rate. Where the
// swap did wait, the deadline has already passed and nothing more happens.
void paceToRefresh(double refreshRate) {
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / refreshRate));
  Clock::time_point now = Clock::now();
  if (nextDeadline.time_since_epoch().count() == 0 || now > nextDeadline + period) {
    nextDeadline = now + period;  // first frame, or fell behind: start again from here
    return;
  }
  if (now + std::chrono::milliseconds(1) < nextDeadline) std::this_thread::sleep_until(nextDeadline);
  nextDeadline += period;
}

}  // namespace

void startPresenting() {
  swapInterval = -1;
  nextDeadline = Clock::time_point{};
}

}  // namespace kit

void presentFrame(int waitForRetrace) {
  kit::FrameworkState& f = kit::framework();
  if (!kit::glContextReady()) {
    kit::setResult(kResultNoGLContext);
    return;
  }
  if (kit::offscreenFrameOpen()) {
    int screenWidth = 0, screenHeight = 0;
    SDL_GL_GetDrawableSize(f.window, &screenWidth, &screenHeight);
    kit::showOffscreenFrame(screenWidth, screenHeight);
  }
  glFinish();
  kit::askSwapInterval(waitForRetrace ? 1 : 0);
  SDL_GL_SwapWindow(f.window);
  if (waitForRetrace && kit::pacing) kit::paceToRefresh(f.refreshRate);
}

void setFramePacing(int on) { kit::pacing = on != 0; }
