#include "saver_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace saver_e2e {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string buildDir() {
  const char* dir = std::getenv("VORTALINE_BUILD_DIR");
  return dir != nullptr ? dir : ".";
}

StagedWindows::StagedWindows() {
  std::string pattern = (fs::temp_directory_path() / "vortaline-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  fs::copy(buildDir() + "/windows", path_, fs::copy_options::recursive);
}

StagedWindows::~StagedWindows() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string StagedWindows::read(const std::string& relative) const {
  std::ifstream in(file(relative), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void StagedWindows::remove(const std::string& relative) const { fs::remove(file(relative)); }

SaverProcess::SaverProcess(const StagedWindows& windows, const std::vector<std::string>& arguments) {
  const std::string program = buildDir() + "/vortalin";
  std::vector<std::string> args = {program};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind("WINDIR=", 0) != 0) env.emplace_back(*e);
  env.push_back("WINDIR=" + windows.path());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
}

SaverProcess::~SaverProcess() {
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
}

bool SaverProcess::runsFor(double seconds) {
  if (pid_ <= 0 || ended_) return false;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
      ended_ = true;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

int SaverProcess::waitForExit(double seconds) {
  if (pid_ <= 0) return -1;
  if (!ended_) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!ended_ && Clock::now() < end) {
      if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
      if (!ended_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
      ended_ = true;
      return -1;
    }
  }
  if (WIFEXITED(status_)) return WEXITSTATUS(status_);
  return -2;
}

}  // namespace saver_e2e
