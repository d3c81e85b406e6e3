// The yardstick: Mesa's glxgears, a near-empty scene, unpaced in a window of
// 640 x 480, its CPU time per frame from /proc and its frames from its own
// reports.
#ifndef VORTALINE_BENCH_SAVER_FRAME_GLXGEARS_RUN_H
#define VORTALINE_BENCH_SAVER_FRAME_GLXGEARS_RUN_H

#include <string>

namespace saver_bench {

struct GearsResult {
  bool ok = false;
  std::string error;
  long frames = 0;
  double cpuMs = 0;
  double wallMs = 0;
};

// Runs it for a report to warm up and `reports` measured reports (5 s each).
GearsResult runGlxgears(const std::string& display, int reports);

}  // namespace saver_bench

#endif
