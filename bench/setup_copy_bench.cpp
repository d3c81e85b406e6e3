// The installer's copy engine against cp on the same 200 MB in 50 files,
// both reading from the page cache and writing to the same file system, in
// the same run: the engine's MB/s, cp's, and their ratio. The engine runs
// as the program's loop runs it, one PeekMessageA and one idle pass at a
// time, the progress box repainted after every slice, once on the FLTK view
// (needs an X display, e.g. xvfb-run) and once headless.
#include <benchmark/benchmark.h>
#include <win32/headless.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "setup/installer.h"
#include "setup/installer_state.h"
#include "setup/progress_bar.h"
#include "setup/progress_dialog.h"
#include "setup/setup_script.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 50;
constexpr int kFileBytes = 4000000;
constexpr double kMegabyte = 1e6;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The disk (the files and the script), made once; cp's copies and the
// engine's Windows directory are made afresh for every round.
struct Bench {
  fs::path root;
  fs::path disk;
  fs::path windows;
  fs::path cpTarget;

  Bench() {
    root = fs::temp_directory_path() / ("vortaline-copy-bench-" + std::to_string(::getpid()));
    disk = root / "disk";
    windows = root / "windows";
    cpTarget = root / "cp";
    fs::create_directories(disk);
    std::string script = "Bench\n" + std::to_string(static_cast<long long>(kFiles) * kFileBytes) +
                         "\n%D\\Keldsavers\n%D\\out\n";
    std::string bytes(kFileBytes, '\0');
    for (int f = 0; f < kFiles; ++f) {
      for (int i = 0; i < kFileBytes; ++i) bytes[i] = static_cast<char>((i * 31 + f * 7) >> 3);
      const std::string name = "f" + std::to_string(f);
      std::ofstream(disk / name, std::ios::binary).write(bytes.data(), kFileBytes);
      script += "%R" + name + "\n%W\\out\\" + name + "\n";
    }
    std::ofstream(disk / "setupNT.xdt", std::ios::binary) << script;
  }
  ~Bench() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  void freshTargets() const {
    fs::remove_all(windows);
    fs::remove_all(cpTarget);
    fs::create_directories(windows);
    fs::create_directories(cpTarget);
  }

  double cpSeconds() const {
    const std::string command = "cp " + (disk / "f").string() + "* " + cpTarget.string();
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0) return -1;
    return secondsSince(start);
  }

  // From the set-up's end to the last pair closed; false on any failure.
  bool engineSeconds(double* seconds) const {
    installerState = InstallerState();
    std::strcpy(installerState.windowsDir, windows.c_str());
    std::strcpy(installerState.setupFileName, "setupNT.xdt");
    fs::current_path(disk);
    installerState.progressDialog = CreateDialogParamA(nullptr, "DLG", nullptr, progressDialogProc, 0);
    if (installerState.copying != 1) return false;
    const Clock::time_point start = Clock::now();
    while (installerState.finished != 1) {
      MSG message;
      if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
        continue;
      }
      if (!(installerState.needOpen == 1 ? openNextPair() : copyChunk())) return false;
    }
    *seconds = secondsSince(start);
    DestroyWindow(installerState.progressDialog);
    return true;
  }
};

// For comparison: slices of kChunkBytes through streams as they come, one
// block read and one block write each, with no repaint and none of the
// engine's own buffering.
bool bareSliceSeconds(const Bench& files, double* seconds) {
  static char slice[kChunkBytes];
  fs::create_directories(files.windows / "out");
  const Clock::time_point start = Clock::now();
  for (int f = 0; f < kFiles; ++f) {
    const std::string name = "f" + std::to_string(f);
    std::ifstream in(files.disk / name, std::ios::binary);
    std::ofstream out(files.windows / "out" / name, std::ios::binary | std::ios::trunc);
    std::streamsize got = kChunkBytes;
    while (got == kChunkBytes) {
      in.read(slice, kChunkBytes);
      got = in.gcount();
      out.write(slice, got);
    }
    if (!out.flush()) return false;
  }
  *seconds = secondsSince(start);
  return true;
}

const Bench& bench() {
  static Bench made;
  return made;
}

using CopyRun = bool (*)(const Bench& files, double* seconds);

bool engineRun(const Bench& files, double* seconds) { return files.engineSeconds(seconds); }

void copyAgainstCp(benchmark::State& state, CopyRun copy = engineRun) {
  const Bench& files = bench();
  const double megabytes = static_cast<double>(kFiles) * kFileBytes / kMegabyte;
  double engineTotal = 0;
  double cpTotal = 0;
  bool cpFirst = true;
  for (auto _ : state) {
    // Each starts with nothing dirty in the page cache, and they take turns
    // at going first, so neither pays for the other's writing.
    files.freshTargets();
    double cp = 0;
    double engine = 0;
    bool done = true;
    for (int turn = 0; turn < 2 && done; ++turn) {
      ::sync();
      if ((turn == 0) == cpFirst) {
        cp = files.cpSeconds();
        done = cp >= 0;
      } else {
        done = copy(files, &engine);
      }
    }
    cpFirst = !cpFirst;
    if (!done) {
      state.SkipWithError("the copy failed");
      return;
    }
    cpTotal += cp;
    engineTotal += engine;
    state.SetIterationTime(engine);
  }
  state.counters["engine_MB_per_s"] = megabytes * state.iterations() / engineTotal;
  state.counters["cp_MB_per_s"] = megabytes * state.iterations() / cpTotal;
  state.counters["ratio_to_cp"] = cpTotal / engineTotal;
}

void copyOnFltkView(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no X display (run under xvfb-run)");
    return;
  }
  copyAgainstCp(state);
}

void copyHeadless(benchmark::State& state) {
  headless::activate();
  copyAgainstCp(state);
}

void copyBareSlices(benchmark::State& state) { copyAgainstCp(state, bareSliceSeconds); }

// One repaint of the box, the cost that every slice of 25,000 bytes carries.
void paintProgressBox(benchmark::State& state) {
  headless::activate();
  installerState = InstallerState();
  installerState.copying = 1;
  setupScript.pairCount = 1;
  setupScript.totalBytes = 1000000;
  HWND dialog = CreateDialogParamA(nullptr, "DLG", nullptr, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  for (auto _ : state) {
    installerState.bytesCopied = (installerState.bytesCopied + kChunkBytes) % setupScript.totalBytes;
    paintProgressBar(dialog);
  }
  DestroyWindow(dialog);
}

// The FLTK view first: once headless is chosen it stays.
BENCHMARK(copyOnFltkView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(copyHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(copyBareSlices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(paintProgressBox)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
