// The kit's last result code, left behind by whatever failed last.
#ifndef VORTALINE_KIT_SRC_RESULTS_H
#define VORTALINE_KIT_SRC_RESULTS_H

#include <cstdint>

namespace kit {

void setResult(int32_t code);

// For operations that answer 0 on failure.
inline int fail(int32_t code) {
  setResult(code);
  return 0;
}

}  // namespace kit

#endif
