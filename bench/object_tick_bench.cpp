// The tick's cost with every table in use: one pass over the live range and
// one over all 999 colours, whatever pattern the waves draw.
#include <benchmark/benchmark.h>

#include <memory>

#include "saver/object_set.h"
#include "saver/random.h"
#include "saver/settings.h"

namespace {

void objectSetTick(benchmark::State& state) {
  saverSettings.setDefaults();
  saverSettings.objectCount = kMaxObjects;
  saverSettings.moveClover = saverSettings.moveSwirl = saverSettings.moveBounce = 1;
  saverSettings.moveRotateLarge = saverSettings.moveRotateSmall = 1;
  auto set = std::make_unique<ObjectSet>();
  seedRandom(1);
  set->reset();
  set->initColors();
  for (auto _ : state) {
    set->update();
    benchmark::DoNotOptimize(set->endLive);
  }
}
BENCHMARK(objectSetTick);

}  // namespace

BENCHMARK_MAIN();
