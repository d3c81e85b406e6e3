#include "gui_support.h"

#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace gui {
namespace {

const char* watched = "";

void expire(void*) {
  std::fprintf(stderr, "watchdog: %s did not end\n", watched);
  std::_Exit(3);
}

std::string screenshotDir() {
  const char* build = std::getenv("VORTALINE_BUILD_DIR");
  std::string dir = std::string(build != nullptr ? build : ".") + "/screenshots";
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

void runWhenShown(const std::string& title, const std::string& script) {
  std::string command = "(xdotool search --sync --onlyvisible --name '^" + title + "$'; sleep 0.5; " + script +
                        ") >/dev/null 2>&1 &";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not start: %s\n", command.c_str());
}

void armWatchdog(double seconds, const char* what) {
  watched = what;
  Fl::add_timeout(seconds, expire);
}

void disarmWatchdog() { Fl::remove_timeout(expire); }

std::string screenshotPath(const std::string& name) { return screenshotDir() + "/" + name + ".png"; }

std::string screenshotCommand(const std::string& name) {
  return "import -window root '" + screenshotPath(name) + "'";
}

}  // namespace gui
