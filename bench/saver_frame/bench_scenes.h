// The settings each measured run of the saver uses: the defaults, the
// heaviest the dialog allows, and parts of the heaviest alone, to see where
// a frame's time goes.
#ifndef VORTALINE_BENCH_SAVER_FRAME_BENCH_SCENES_H
#define VORTALINE_BENCH_SAVER_FRAME_BENCH_SCENES_H

#include <string>
#include <vector>

#include "saver/settings.h"

namespace saver_bench {

// "default", "heaviest", "empty" (no stars, no object types: the emitter,
// clearing, presenting and the loop), "stars" (9999 stars alone),
// "objects-<type>" (999 objects of one type with everything else of the
// heaviest, no stars). False for an unknown name.
bool sceneSettings(const std::string& name, SaverSettings* settings);
// The object types by the names the scenes use, in the settings' order.
const std::vector<std::string>& objectTypeNames();

}  // namespace saver_bench

#endif
