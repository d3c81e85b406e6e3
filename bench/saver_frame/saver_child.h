// One measured run of the saver in a process of its own: the program's own
// start-up (saverMain in saver mode, with the settings of a bench scene in a
// Windows directory of its own), its loop unpaced or paced, ended by a
// termination signal once measured.
#ifndef VORTALINE_BENCH_SAVER_FRAME_SAVER_CHILD_H
#define VORTALINE_BENCH_SAVER_FRAME_SAVER_CHILD_H

#include <cstdint>
#include <string>
#include <vector>

namespace saver_bench {

struct ChildRequest {
  std::string scene = "default";
  std::string display;         // the X display to run on
  bool paced = false;          // the kit's pacing to the refresh rate
  double warmupSeconds = 1.5;  // not measured: the waves fill the screen
  double measureSeconds = 4;
  std::int64_t allocationFrames = 0;  // > 0: count allocations over that many frames instead
};

struct ChildResult {
  bool ok = false;
  std::string error;
  std::int64_t frames = 0;
  double cpuMs = 0;      // every thread of the process, from /proc
  double wallMs = 0;
  double presentMs = 0;  // inside presentFrame
  double startMs = 0;    // from the spawn to the first frame shown
  std::int64_t allocationsFromProgram = -1;
  std::int64_t framesAllocatingInProgram = -1;
  std::int64_t allocationsOnMainThread = -1;
};

// The arguments that make this program a child; the child's main.
std::vector<std::string> childArguments(const ChildRequest& request, int resultFd);
bool isChildInvocation(int argc, char** argv);
int childMain(int argc, char** argv);

// Parent side: runs the request in a fresh process of this program and waits
// for its result for a bounded time.
ChildResult runChild(const ChildRequest& request);

}  // namespace saver_bench

#endif
