// The user's hand and eye on the X display: xdotool for the pointer, keys
// and windows, ImageMagick for what the screen shows. Every wait is bounded.
#ifndef VORTALINE_TESTS_GUI_SAVER_E2E_SCREEN_H
#define VORTALINE_TESTS_GUI_SAVER_E2E_SCREEN_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace saver_e2e {

// Runs the command; true when it exits with 0.
bool run(const std::string& command);
// A window of exactly that title is shown, looked for until the time is up.
bool waitForWindow(const std::string& title, double seconds);
// The window of that title holds the keyboard focus, looked for until the time
// is up. No window manager runs here to hand it over: a window must take it
// on its own showing, as Windows gives it to the window it shows.
bool waitForFocus(const std::string& title, double seconds);
void pointerTo(int x, int y);
void pressKey(const std::string& key);  // xdotool's key names: Return, Escape, space
void typeText(const std::string& text);

struct Screen {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // top row first

  struct Pixel {
    int red, green, blue;
  };
  Pixel at(int x, int y) const;
  bool empty() const { return rgb.empty(); }
};

// The whole screen as it shows now; empty when it cannot be read.
Screen grabScreen();
// Looks until the screen satisfies the test or the time is up; the last look.
bool waitForScreen(const std::function<bool(const Screen&)>& test, double seconds, Screen* last = nullptr);
// Saves the screen as build/screenshots/<name>.png; its path.
std::string saveScreenshot(const std::string& name);

}  // namespace saver_e2e

#endif
