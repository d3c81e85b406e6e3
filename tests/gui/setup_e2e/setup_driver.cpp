#include "setup_driver.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace e2e {
namespace {

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

void pause50ms() { ::usleep(50 * 1000); }

}  // namespace

std::string buildDir() {
  const char* build = std::getenv("VORTALINE_BUILD_DIR");
  return build != nullptr ? build : ".";
}

std::string diskDir() { return buildDir() + "/disk"; }

std::string screenshotPath(const std::string& name) {
  const std::string dir = buildDir() + "/screenshots";
  std::filesystem::create_directories(dir);
  return dir + "/" + name + ".png";
}

RunningProgram::RunningProgram(const std::string& program, const std::string& argument, const std::string& startDir,
                               const std::string& windowsDir) {
  std::fflush(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    if (::chdir(startDir.c_str()) != 0) std::_Exit(126);
    ::setenv("WINDIR", windowsDir.c_str(), 1);
    ::unsetenv("VORTALINE_WIN32_BACKEND");  // the real view
    if (argument.empty()) {
      ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    } else {
      ::execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
    }
    std::_Exit(127);
  }
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

int RunningProgram::waitForExit(int seconds) {
  for (int tries = 0; pid_ > 0 && tries < seconds * 20; ++tries) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pause50ms();
  }
  return -1;
}

bool waitForWindow(const std::string& title, int seconds) {
  const std::string search = "xdotool search --onlyvisible --name '^" + title + "$'";
  for (int tries = 0; tries < seconds * 20; ++tries) {
    if (run(search)) {
      // One moment more for its first paint.
      ::usleep(300 * 1000);
      return true;
    }
    pause50ms();
  }
  return false;
}

void pressKey(const std::string& key) { run("xdotool mousemove 640 512 key " + key); }

bool screenshot(const std::string& name) { return run("import -window root '" + screenshotPath(name) + "'"); }

}  // namespace e2e
