#include "glxgears_run.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "process_cpu.h"

extern char** environ;

namespace saver_bench {
namespace {

// The next line of the pipe, waiting at most until the deadline.
bool readLine(int fd, std::string* pending, std::string* line, std::int64_t deadlineNs) {
  pollfd p = {fd, POLLIN, 0};
  for (;;) {
    const std::size_t end = pending->find('\n');
    if (end != std::string::npos) {
      *line = pending->substr(0, end);
      pending->erase(0, end + 1);
      return true;
    }
    if (monotonicNs() >= deadlineNs) return false;
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending->append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

GearsResult runGlxgears(const std::string& display, int reports) {
  GearsResult result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.push_back("DISPLAY=" + display);
  env.push_back("vblank_mode=0");  // Mesa: no wait for the retrace
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string a0 = "glxgears", a1 = "-geometry", a2 = "640x480+0+0";
  char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, "glxgears", &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    result.error = "glxgears cannot be started (mesa-utils)";
    return result;
  }

  std::string pending, line;
  const std::int64_t deadline = monotonicNs() + static_cast<std::int64_t>((reports + 3) * 5.0 * 1e9);
  double startCpu = 0;
  std::int64_t startNs = 0;
  for (int report = 0; report <= reports; ++report) {
    if (!readLine(fds[0], &pending, &line, deadline)) {
      result.error = "glxgears gave no report";
      break;
    }
    long frames = 0;
    double seconds = 0;
    if (std::sscanf(line.c_str(), "%ld frames in %lf seconds", &frames, &seconds) != 2) {
      --report;  // another line of its own
      continue;
    }
    if (report == 0) {
      startCpu = processCpuMs(pid);
      startNs = monotonicNs();
      continue;
    }
    result.frames += frames;
    if (report == reports) {
      result.cpuMs = processCpuMs(pid) - startCpu;
      result.wallMs = (monotonicNs() - startNs) / 1e6;
      result.ok = result.frames > 0;
    }
  }
  close(fds[0]);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return result;
}

}  // namespace saver_bench
