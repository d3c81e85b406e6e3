// The headless view: windows exist only in the model, the screen is a fixed
// 1280 x 1024, and a modal loop's wait runs the next scripted action.
#include <cstdio>
#include <cstdlib>

#include "../../src/command_line.h"
#include "headless_internal.h"

namespace headless {
namespace {

UnscriptedHandler unscripted;

void screenSize(int* width, int* height) {
  *width = 1280;
  *height = 1024;
}

void ignoreWindow(HWND) {}
void pollInput() { runIdleHook(); }

bool waitForInput(HWND modal, INT_PTR* answer) {
  if (runNextAction(modal)) return true;
  char caption[256] = "";
  if (modal != nullptr) GetWindowTextA(modal, caption, sizeof caption);
  *answer = reportUnscripted(modal != nullptr ? "dialog \"" + std::string(caption) + "\"" : "message loop");
  return false;
}

}  // namespace

int reportUnscripted(const std::string& what) {
  if (unscripted) return unscripted(what);
  std::fprintf(stderr, "headless: nothing scripted for %s\n", what.c_str());
  std::abort();
}

void activate() { win32::selectBackend(win32::headlessBackend); }

void reset() {
  forgetMessageBoxes();
  forgetActions();
  resetClock();
  // Windows of the last test go without a message to their procedures,
  // which may belong to objects that no longer exist.
  win32::discardAllWindows();
  win32::discardQueuedMessages();
}

void setCommandLine(const std::vector<std::string>& argv) { win32::setCommandLine(argv); }

void onUnscripted(UnscriptedHandler handler) { unscripted = std::move(handler); }

}  // namespace headless

namespace headless {
bool waitForMessage(DWORD timeoutMs);  // headless_wait.cpp
}

namespace win32 {
const Backend headlessBackend = {"headless",          headless::showMessageBox, headless::screenSize,
                                 headless::ignoreWindow, headless::ignoreWindow,  headless::ignoreWindow,
                                 headless::pollInput,   headless::waitForInput,
                                 headless::tickCount,   headless::textWidth,
                                 headless::putOnClipboard, headless::takeFromClipboard, headless::waitForMessage};
}
