// The real programs as a person runs them: started from a folder with a
// Windows directory of the test's own, their windows waited for by title
// with bounded retries, keys pressed through xdotool.
#ifndef VORTALINE_TESTS_GUI_SETUP_E2E_SETUP_DRIVER_H
#define VORTALINE_TESTS_GUI_SETUP_E2E_SETUP_DRIVER_H

#include <sys/types.h>

#include <string>

namespace e2e {

// build/, build/disk/ and build/screenshots/.
std::string buildDir();
std::string diskDir();
std::string screenshotPath(const std::string& name);

class RunningProgram {
 public:
  // Starts `program` (with one argument unless it is empty) with `startDir`
  // as its current directory and WINDIR set.
  RunningProgram(const std::string& program, const std::string& argument, const std::string& startDir,
                 const std::string& windowsDir);
  ~RunningProgram();  // kills it if it still runs
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // The exit code once it ended within the bound, else -1 (it is killed).
  int waitForExit(int seconds = 20);

 private:
  pid_t pid_ = -1;
};

// True once a visible window of exactly this title is on the screen, tried
// every 50 ms for at most `seconds`.
bool waitForWindow(const std::string& title, int seconds = 20);
// The pointer over the screen's middle, where the centred boxes and dialogs
// lie (without a window manager keys go to the window under it), then a key.
void pressKey(const std::string& key);
// The whole screen into build/screenshots/<name>.png.
bool screenshot(const std::string& name);

}  // namespace e2e

#endif
