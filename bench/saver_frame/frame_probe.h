// What the measured saver reports from inside: every presented frame (the
// program's calls to presentFrame are routed through the probe at link
// time), the time spent presenting, and the heap allocations made while
// counting is on.
#ifndef VORTALINE_BENCH_SAVER_FRAME_FRAME_PROBE_H
#define VORTALINE_BENCH_SAVER_FRAME_FRAME_PROBE_H

#include <cstdint>

namespace saver_bench {

struct FrameProbe {
  std::int64_t frames;
  std::int64_t presentNs;       // inside presentFrame: finishing, scaling, swapping, pacing
  std::int64_t firstPresentNs;  // monotonic time the first frame was shown; 0 before
};

FrameProbe frameProbe();

// Allocations are counted between these two frame numbers (the first
// presentFrame is frame 1); before and after, none are.
void countAllocationsBetweenFrames(std::int64_t first, std::int64_t last);
struct AllocationCount {
  std::int64_t fromProgram;         // malloc, calloc, realloc or new called by the program's own code
  std::int64_t framesWithProgram;  // frames in which the program's own code allocated at all
  std::int64_t onMainThread;       // every one on the main thread, libraries included
  bool done;                 // the last frame was reached
};
AllocationCount allocationCount();

}  // namespace saver_bench

#endif
