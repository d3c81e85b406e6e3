// The scene's one random generator: every random choice draws from it in
// program order, so a seed reproduces a whole run.
#ifndef VORTALINE_SAVER_RANDOM_H
#define VORTALINE_SAVER_RANDOM_H

#include <cstdint>

void seedRandom(std::uint32_t seed);

// 0 to 32767: seed = seed * 1103515245 + 12345, result (seed >> 16) & 0x7FFF.
int drawRandom();

#endif
