#include "software_renderer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace kit {

// Mesa's software renderer starts one rasterizer thread per core for every
// frame it draws. A saver's frame is small and comes 60 times a second, so on
// a many-core machine most of that is waking and parking threads: four keep
// the frame just as quick at a fraction of the CPU. The user's own setting
// always wins, and a GPU driver never reads this.
void limitSoftwareRendererThreads() {
  if (std::getenv("LP_NUM_THREADS") != nullptr) return;
  const unsigned cores = std::thread::hardware_concurrency();
  const unsigned threads = cores == 0 ? kSoftwareRendererThreads : std::min(cores, kSoftwareRendererThreads);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace kit
