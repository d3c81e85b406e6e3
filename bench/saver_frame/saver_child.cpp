#include "saver_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <win32/headless.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

#include "bench_scenes.h"
#include "frame_probe.h"
#include "process_cpu.h"
#include "platform/kit/kit.h"
#include "saver/saver_main.h"

extern char** environ;

namespace saver_bench {
namespace fs = std::filesystem;
namespace {

constexpr const char* kChildFlag = "--saver-child";

std::string stagedWindows() {
  return (fs::path(fs::read_symlink("/proc/self/exe")).parent_path().parent_path() / "windows").string();
}

// A Windows directory of the run's own: the staged pictures and font, and
// the scene's settings file.
bool makeWindowsDir(const SaverSettings& settings, std::string* dir) {
  std::string pattern = (fs::temp_directory_path() / "vortaline-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  std::error_code error;
  fs::copy(stagedWindows(), pattern, fs::copy_options::recursive, error);
  if (error) return false;
  *dir = pattern;
  return settings.save((pattern + "/Keldsavers/vortalin.ini").c_str()) == 0;
}

struct Sample {
  FrameProbe probe;
  double cpuMs;
  std::int64_t wallNs;
};

Sample sample() { return {frameProbe(), processCpuMs(getpid()), monotonicNs()}; }

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

std::string resultLine(const ChildRequest& request, const Sample& a, const Sample& b, std::int64_t spawnNs) {
  std::ostringstream out;
  const AllocationCount allocations = allocationCount();
  const double startMs = b.probe.firstPresentNs > 0 ? (b.probe.firstPresentNs - spawnNs) / 1e6 : -1;
  out << "ok " << (b.probe.frames - a.probe.frames) << ' ' << (b.cpuMs - a.cpuMs) << ' '
      << (b.wallNs - a.wallNs) / 1e6 << ' ' << (b.probe.presentNs - a.probe.presentNs) / 1e6 << ' ' << startMs
      << ' ' << (request.allocationFrames > 0 ? allocations.fromProgram : -1) << ' '
      << (request.allocationFrames > 0 ? allocations.framesWithProgram : -1) << ' '
      << (request.allocationFrames > 0 ? allocations.onMainThread : -1) << '\n';
  return out.str();
}

std::string argumentValue(int argc, char** argv, const std::string& name) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return argv[i] + prefix.size();
  return "";
}

}  // namespace

std::vector<std::string> childArguments(const ChildRequest& r, int resultFd) {
  std::ostringstream spawned;
  spawned << monotonicNs();
  return {kChildFlag,
          "--scene=" + r.scene,
          "--display=" + r.display,
          "--paced=" + std::to_string(r.paced ? 1 : 0),
          "--warmup=" + std::to_string(r.warmupSeconds),
          "--measure=" + std::to_string(r.measureSeconds),
          "--allocation-frames=" + std::to_string(r.allocationFrames),
          "--result-fd=" + std::to_string(resultFd),
          "--spawned=" + spawned.str()};
}

bool isChildInvocation(int argc, char** argv) { return argc > 1 && std::strcmp(argv[1], kChildFlag) == 0; }

int childMain(int argc, char** argv) {
  ChildRequest request;
  request.scene = argumentValue(argc, argv, "scene");
  request.display = argumentValue(argc, argv, "display");
  request.paced = argumentValue(argc, argv, "paced") == "1";
  request.warmupSeconds = std::atof(argumentValue(argc, argv, "warmup").c_str());
  request.measureSeconds = std::atof(argumentValue(argc, argv, "measure").c_str());
  request.allocationFrames = std::atoll(argumentValue(argc, argv, "allocation-frames").c_str());
  const int resultFd = std::atoi(argumentValue(argc, argv, "result-fd").c_str());
  const std::int64_t spawnNs = std::atoll(argumentValue(argc, argv, "spawned").c_str());

  SaverSettings settings;
  std::string windows;
  if (!sceneSettings(request.scene, &settings) || !makeWindowsDir(settings, &windows)) {
    dprintf(resultFd, "error cannot set up scene %s\n", request.scene.c_str());
    return 1;
  }
  setenv("DISPLAY", request.display.c_str(), 1);
  setenv("WINDIR", windows.c_str(), 1);
  // Boxes, if any, answer themselves: a failed start-up must end, not wait.
  setenv("VORTALINE_WIN32_BACKEND", "headless", 1);
  headless::setCommandLine({"vortalin", "/s"});
  setFramePacing(request.paced ? 1 : 0);

  constexpr std::int64_t kAllocationWarmupFrames = 200;
  if (request.allocationFrames > 0)
    countAllocationsBetweenFrames(kAllocationWarmupFrames, kAllocationWarmupFrames + request.allocationFrames);

  std::thread watcher([&] {
    // Wait for the first frame (the start-up), bounded.
    for (int i = 0; i < 600 && frameProbe().frames == 0; ++i) sleepFor(0.05);
    sleepFor(request.warmupSeconds);
    const Sample a = sample();
    if (request.allocationFrames > 0) {
      for (int i = 0; i < 12000 && !allocationCount().done; ++i) sleepFor(0.01);
    } else {
      sleepFor(request.measureSeconds);
    }
    const Sample b = sample();
    const std::string line = resultLine(request, a, b, spawnNs);
    if (write(resultFd, line.data(), line.size()) < 0) std::perror("result");
    kill(getpid(), SIGTERM);
  });
  const int code = saverMain(nullptr, nullptr, nullptr, 0);
  watcher.join();
  std::error_code ignored;
  fs::remove_all(windows, ignored);
  return code;
}

ChildResult runChild(const ChildRequest& request) {
  ChildResult result;
  int fds[2];
  if (pipe(fds) != 0) {
    result.error = "no pipe";
    return result;
  }
  std::vector<std::string> args = {"/proc/self/exe"};
  for (const std::string& a : childArguments(request, fds[1])) args.push_back(a);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    result.error = "cannot start the measured saver";
    return result;
  }

  // Bounded: the warm-up, the measurement and room for a slow start.
  const double limit = 30 + request.warmupSeconds + request.measureSeconds;
  std::string line;
  pollfd p = {fds[0], POLLIN, 0};
  const std::int64_t deadline = monotonicNs() + static_cast<std::int64_t>(limit * 1e9);
  while (line.find('\n') == std::string::npos && monotonicNs() < deadline) {
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }

  std::istringstream in(line);
  std::string word;
  in >> word;
  if (word != "ok") {
    result.error = line.empty() ? "the measured saver ended without a result (exit " +
                                      std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")"
                                : line;
    return result;
  }
  in >> result.frames >> result.cpuMs >> result.wallMs >> result.presentMs >> result.startMs >>
      result.allocationsFromProgram >> result.framesAllocatingInProgram >> result.allocationsOnMainThread;
  result.ok = result.frames > 0;
  if (!result.ok) result.error = "no frame presented";
  return result;
}

}  // namespace saver_bench
