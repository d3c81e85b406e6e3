// The real saver program run as a user runs it: build/vortalin in a Windows
// directory of the test's own, its exit code awaited for a bounded time.
#ifndef VORTALINE_TESTS_GUI_SAVER_E2E_SAVER_PROCESS_H
#define VORTALINE_TESTS_GUI_SAVER_E2E_SAVER_PROCESS_H

#include <sys/types.h>

#include <string>
#include <vector>

namespace saver_e2e {

// A copy of the Windows directory the build stages, removed afterwards.
class StagedWindows {
 public:
  StagedWindows();
  ~StagedWindows();
  StagedWindows(const StagedWindows&) = delete;
  StagedWindows& operator=(const StagedWindows&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& relative) const { return path_ + "/" + relative; }
  std::string settingsFile() const { return file("Keldsavers/vortalin.ini"); }
  std::string read(const std::string& relative) const;
  void remove(const std::string& relative) const;

 private:
  std::string path_;
};

class SaverProcess {
 public:
  // Starts build/vortalin with these arguments and WINDIR at the directory.
  SaverProcess(const StagedWindows& windows, const std::vector<std::string>& arguments);
  // A process still running is killed.
  ~SaverProcess();
  SaverProcess(const SaverProcess&) = delete;
  SaverProcess& operator=(const SaverProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // Still running after all this time (checked as it goes, so an early end
  // shows at once).
  bool runsFor(double seconds);
  // The exit code once it ends within the time; -1 when it does not (it is
  // then killed), -2 when a signal ended it.
  int waitForExit(double seconds);

 private:
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
};

std::string buildDir();

}  // namespace saver_e2e

#endif
