// Helpers of the GUI tests: the user's hand through xdotool, screenshots,
// and a watchdog so that a loop the input never ends cannot hang the run.
#ifndef VORTALINE_TESTS_GUI_WIN32_USER_GUI_SUPPORT_H
#define VORTALINE_TESTS_GUI_WIN32_USER_GUI_SUPPORT_H

#include <string>

namespace gui {

// Runs a shell script in the background once a window of that title is on
// the screen (and a moment later, for its first paint): "xdotool key
// Escape", "import ...".
void runWhenShown(const std::string& title, const std::string& script);
// Ends the process with a failure message when still running then.
void armWatchdog(double seconds, const char* what);
void disarmWatchdog();
// The shell command that saves the whole screen as build/screenshots/<name>.png.
std::string screenshotCommand(const std::string& name);
std::string screenshotPath(const std::string& name);

}  // namespace gui

#endif
