#include <chrono>

#include "../kit.h"

namespace kit {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point started;
bool running = false;
uint32_t frozen = 0;

uint32_t microsSinceStart() {
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count();
  return static_cast<uint32_t>(static_cast<uint64_t>(micros));  // wraps as a 32-bit count does
}

}  // namespace
}  // namespace kit

void initIntervalTimer() {
  kit::running = false;
  kit::frozen = 0;
}

void startIntervalTimer() {
  kit::started = kit::Clock::now();
  kit::running = true;
}

uint32_t readIntervalTimer() { return kit::running ? kit::microsSinceStart() : kit::frozen; }

void stopIntervalTimer() {
  if (kit::running) kit::frozen = kit::microsSinceStart();
  kit::running = false;
}
