// How fast frames go out through presentFrame: with the retrace wait (and the
// kit's own pacing where the driver ignores it) the rate is the display's
// refresh rate; without it, as fast as OpenGL finishes. Unpaced, the same
// present side by side for a mode of the screen's own size (swapped as it is)
// and for 640 x 480 scaled to fill the screen, so that what scaling adds shows
// as the difference of two figures of one run. Needs an X display (e.g.
// xvfb-run -s "-screen 0 1280x1024x24"); without one the benchmarks say so and
// skip.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <kit.h>

#include <GL/gl.h>

#include <string>

namespace {

int enteredWidth = -1;
int enteredHeight = -1;

// The mode of that size (0: the desktop's) full screen with the saver's
// buffers; kept for the next benchmark of the same size.
bool enterMode(int width, int height) {
  static FrameworkContext* context = initFramework("Vortaline");
  if (context == nullptr) return false;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return false;
  if (width == 0) width = desktop.w, height = desktop.h;
  if (width == enteredWidth && height == enteredHeight) return true;
  enteredWidth = enteredHeight = -1;
  FrameworkMode mode;
  if (lookupFrameworkMode(&mode, width, height, width == desktop.w && height == desktop.h ? 32 : 16) != 1)
    return false;
  if (enterDisplayMode(&mode, 0, 3, 0) != 1 || setupGLContext(kGLDoubleBuffer | kGLDepth) != 1) return false;
  enteredWidth = width;
  enteredHeight = height;
  return true;
}

void presentFrames(benchmark::State& state, int pacing) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  if (!enterMode(width, height)) {
    state.SkipWithError(describeResult(takeResultCode()));
    return;
  }
  SDL_DisplayMode desktop;
  SDL_GetDesktopDisplayMode(0, &desktop);
  setFramePacing(pacing);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    presentFrame(1);
  }
  state.SetLabel(std::to_string(enteredWidth) + " x " + std::to_string(enteredHeight) + " on " +
                 std::to_string(desktop.w) + " x " + std::to_string(desktop.h));
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}

void BM_PresentFramePaced(benchmark::State& state) { presentFrames(state, 1); }
void BM_PresentFrameUnpaced(benchmark::State& state) { presentFrames(state, 0); }

BENCHMARK(BM_PresentFramePaced)->Args({0, 0})->UseRealTime()->MinTime(1.0);
// The screen's own size, then 640 x 480 scaled to it.
BENCHMARK(BM_PresentFrameUnpaced)->Args({0, 0})->Args({640, 480})->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
