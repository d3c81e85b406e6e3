#include "saver/random.h"

namespace {

std::uint32_t state = 1;  // the C library's generator also starts from seed 1

}  // namespace

void seedRandom(std::uint32_t seed) { state = seed; }

int drawRandom() {
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state >> 16) & 0x7FFFu);
}
