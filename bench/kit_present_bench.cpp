// How fast frames go out through presentFrame: with the retrace wait (and the
// kit's own pacing where the driver ignores it) the rate is the display's
// refresh rate; without it, as fast as OpenGL finishes. Needs an X display
// (e.g. xvfb-run); without one the benchmarks say so and skip.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <kit.h>

#include <GL/gl.h>

namespace {

bool enterDesktopMode() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  if (initFramework("Vortaline") == nullptr) return false;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return false;
  FrameworkMode mode;
  if (lookupFrameworkMode(&mode, desktop.w, desktop.h, 32) != 1) return false;
  if (enterDisplayMode(&mode, 0, 3, 0) != 1 || setupGLContext(kGLDoubleBuffer | kGLDepth) != 1) return false;
  ready = 1;
  return true;
}

void presentFrames(benchmark::State& state, int pacing) {
  if (!enterDesktopMode()) {
    state.SkipWithError(describeResult(takeResultCode()));
    return;
  }
  setFramePacing(pacing);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    presentFrame(1);
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}

void BM_PresentFramePaced(benchmark::State& state) { presentFrames(state, 1); }
void BM_PresentFrameUnpaced(benchmark::State& state) { presentFrames(state, 0); }

BENCHMARK(BM_PresentFramePaced)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_PresentFrameUnpaced)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
