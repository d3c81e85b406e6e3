// The saver's cost per frame, measured the way the program runs: each figure
// comes from a fresh process running the program's own start-up and loop
// (saverMain in saver mode, the kit, the real GL), with CPU time of all its
// threads from /proc, beside glxgears on the same display in the same run.
//
//   VORTALINE_BENCH_DISPLAY        an X display of 640 x 480 (default $DISPLAY)
//   VORTALINE_BENCH_LARGE_DISPLAY  an X display of 1280 x 1024, for the scaled figures
// scripts/bench starts both under Xvfb.
//
// Figures: unpaced CPU and wall milliseconds per frame for the default and
// the heaviest settings, the heaviest scaled to 1280 x 1024, each against
// glxgears' CPU per frame; where a frame's time goes (stars, objects by
// type, presenting and scaling); the paced saver's share of a core over 20 s
// and its time to the first frame; allocations by the program over 1,000
// frames.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "bench_scenes.h"
#include "glxgears_run.h"
#include "saver_child.h"

namespace saver_bench {
namespace {

std::string envOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : (fallback != nullptr ? fallback : "");
}

std::string smallDisplay() { return envOr("VORTALINE_BENCH_DISPLAY", std::getenv("DISPLAY")); }
std::string largeDisplay() { return envOr("VORTALINE_BENCH_LARGE_DISPLAY", nullptr); }

double gearsCpuMsPerFrame = 0;
std::map<std::string, ChildResult> results;  // by benchmark name, for the summary

void gears(benchmark::State& state) {
  GearsResult r;
  for (auto _ : state) {
    r = runGlxgears(smallDisplay(), 2);
    state.SetIterationTime(r.ok ? r.wallMs / 1000.0 / r.frames : 0);
  }
  if (!r.ok) {
    state.SkipWithError(r.error.c_str());
    return;
  }
  gearsCpuMsPerFrame = r.cpuMs / r.frames;
  state.counters["cpu_ms_per_frame"] = gearsCpuMsPerFrame;
  state.counters["wall_ms_per_frame"] = r.wallMs / r.frames;
  state.counters["frames"] = static_cast<double>(r.frames);
}

void saver(benchmark::State& state, const std::string& name, ChildRequest request) {
  if (request.display.empty()) {
    state.SkipWithError("no display for this figure (VORTALINE_BENCH_LARGE_DISPLAY)");
    return;
  }
  ChildResult r;
  for (auto _ : state) {
    r = runChild(request);
    state.SetIterationTime(r.ok ? r.wallMs / 1000.0 / static_cast<double>(r.frames) : 0);
  }
  if (!r.ok) {
    state.SkipWithError(r.error.c_str());
    return;
  }
  results[name] = r;
  const double frames = static_cast<double>(r.frames);
  state.counters["cpu_ms_per_frame"] = r.cpuMs / frames;
  state.counters["wall_ms_per_frame"] = r.wallMs / frames;
  state.counters["present_ms_per_frame"] = r.presentMs / frames;
  state.counters["frames"] = frames;
  if (gearsCpuMsPerFrame > 0) state.counters["cpu_vs_glxgears"] = r.cpuMs / frames / gearsCpuMsPerFrame;
  if (request.paced) {
    state.counters["cpu_share_pct"] = 100.0 * r.cpuMs / r.wallMs;
    state.counters["frames_per_s"] = 1000.0 * frames / r.wallMs;
    state.counters["start_to_first_frame_ms"] = r.startMs;
  }
  if (request.allocationFrames > 0) {
    state.counters["allocs_by_program"] = static_cast<double>(r.allocationsFromProgram);
    state.counters["frames_allocating"] = static_cast<double>(r.framesAllocatingInProgram);
    state.counters["allocs_main_thread"] = static_cast<double>(r.allocationsOnMainThread);
  }
}

void addSaver(const std::string& name, ChildRequest request) {
  benchmark::RegisterBenchmark(name.c_str(), [name, request](benchmark::State& s) { saver(s, name, request); })
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

ChildRequest unpaced(const std::string& scene, const std::string& display, double seconds = 4) {
  ChildRequest r;
  r.scene = scene;
  r.display = display;
  r.measureSeconds = seconds;
  return r;
}

void registerAll() {
  benchmark::RegisterBenchmark("Glxgears/640x480", gears)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  addSaver("Unpaced/default/640x480", unpaced("default", smallDisplay()));
  addSaver("Unpaced/heaviest/640x480", unpaced("heaviest", smallDisplay()));
  addSaver("Unpaced/heaviest/1280x1024", unpaced("heaviest", largeDisplay()));
  addSaver("Part/empty/640x480", unpaced("empty", smallDisplay(), 3));
  addSaver("Part/empty/1280x1024", unpaced("empty", largeDisplay(), 3));
  addSaver("Part/stars/640x480", unpaced("stars", smallDisplay(), 3));
  for (const std::string& type : objectTypeNames())
    addSaver("Part/objects-" + type + "/640x480", unpaced("objects-" + type, smallDisplay(), 3));
  ChildRequest paced = unpaced("default", smallDisplay(), 20);
  paced.paced = true;
  paced.warmupSeconds = 1;
  addSaver("Paced/default/640x480", paced);
  for (const char* scene : {"default", "heaviest"}) {
    ChildRequest allocations = unpaced(scene, smallDisplay());
    allocations.allocationFrames = 1000;
    allocations.warmupSeconds = 0;
    addSaver(std::string("Allocations/") + scene + "/1000frames", allocations);
  }
}

double cpuPerFrame(const std::string& name) {
  auto found = results.find(name);
  return found == results.end() ? -1 : found->second.cpuMs / static_cast<double>(found->second.frames);
}

double wallPerFrame(const std::string& name) {
  auto found = results.find(name);
  return found == results.end() ? -1 : found->second.wallMs / static_cast<double>(found->second.frames);
}

double presentPerFrame(const std::string& name) {
  auto found = results.find(name);
  return found == results.end() ? -1 : found->second.presentMs / static_cast<double>(found->second.frames);
}

void printSummary() {
  std::printf("\nSaver frame cost, software GL, unpaced; glxgears %.3f CPU ms/frame at 640 x 480\n",
              gearsCpuMsPerFrame);
  std::printf("  %-34s %10s %10s %12s %10s\n", "run", "CPU ms/fr", "wall ms/fr", "present ms/fr", "x glxgears");
  for (const auto& [name, r] : results) {
    if (r.frames <= 0 || name.rfind("Allocations", 0) == 0) continue;
    const double cpu = cpuPerFrame(name);
    std::printf("  %-34s %10.3f %10.3f %12.3f %10.2f\n", name.c_str(), cpu, wallPerFrame(name),
                presentPerFrame(name), gearsCpuMsPerFrame > 0 ? cpu / gearsCpuMsPerFrame : 0.0);
  }
  const double empty = cpuPerFrame("Part/empty/640x480");
  if (empty > 0) {
    std::printf("  where a heaviest frame's CPU goes, over the empty scene's %.3f ms (its present %.3f ms):\n",
                empty, presentPerFrame("Part/empty/640x480"));
    auto part = [empty](const std::string& label, const std::string& name) {
      const double cpu = cpuPerFrame(name);
      if (cpu > 0) std::printf("    %-30s %+8.3f ms\n", label.c_str(), cpu - empty);
    };
    part("9999 stars", "Part/stars/640x480");
    for (const std::string& type : objectTypeNames()) part("999 objects, " + type, "Part/objects-" + type + "/640x480");
    part("scaling to 1280 x 1024", "Part/empty/1280x1024");
  }
  auto paced = results.find("Paced/default/640x480");
  if (paced != results.end()) {
    const ChildResult& r = paced->second;
    std::printf("  paced default: %.1f%% of a core at %.1f frames/s over %.0f s; first frame %.0f ms after the start\n",
                100.0 * r.cpuMs / r.wallMs, 1000.0 * r.frames / r.wallMs, r.wallMs / 1000, r.startMs);
  }
  for (const char* scene : {"default", "heaviest"}) {
    auto found = results.find(std::string("Allocations/") + scene + "/1000frames");
    if (found == results.end()) continue;
    const ChildResult& r = found->second;
    std::printf("  allocations over 1000 %s frames: %lld by the program's own code, in %lld of the frames; "
                "%lld on its thread with the libraries'\n",
                scene, static_cast<long long>(r.allocationsFromProgram),
                static_cast<long long>(r.framesAllocatingInProgram), static_cast<long long>(r.allocationsOnMainThread));
  }
}

}  // namespace
}  // namespace saver_bench

int main(int argc, char** argv) {
  if (saver_bench::isChildInvocation(argc, argv)) return saver_bench::childMain(argc, argv);
  benchmark::Initialize(&argc, argv);
  saver_bench::registerAll();
  benchmark::RunSpecifiedBenchmarks();
  saver_bench::printSummary();
  benchmark::Shutdown();
  return 0;
}
