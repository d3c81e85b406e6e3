#include "screen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "saver_process.h"

namespace saver_e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool screenSize(int* width, int* height) {
  FILE* pipe = popen("xdotool getdisplaygeometry 2>/dev/null", "r");
  if (pipe == nullptr) return false;
  const bool ok = std::fscanf(pipe, "%d %d", width, height) == 2;
  pclose(pipe);
  return ok;
}

// Xvfb turns away a few percent of connections opened right after another
// closed; an action that could not reach the display is tried again.
bool act(const std::string& command) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (run(command)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

bool waitForWindow(const std::string& title, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    if (run("xdotool search --onlyvisible --name " + quoted("^" + title + "$"))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

bool waitForFocus(const std::string& title, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    if (run("test \"$(xdotool getwindowfocus getwindowname)\" = " + quoted(title))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void pointerTo(int x, int y) { act("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y)); }
void pressKey(const std::string& key) { act("xdotool key " + key); }
void typeText(const std::string& text) { act("xdotool type --delay 40 " + quoted(text)); }

Screen::Pixel Screen::at(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

Screen grabScreen() {
  Screen screen;
  int width = 0, height = 0;
  bool sized = false;
  for (int attempt = 0; attempt < 5 && !sized; ++attempt) sized = screenSize(&width, &height);
  if (!sized) return screen;
  const std::string path = std::filesystem::temp_directory_path() / "vortaline-e2e-screen.rgb";
  if (!act("import -window root -depth 8 rgb:" + quoted(path))) return screen;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(path);
  if (bytes.size() != static_cast<std::size_t>(width) * height * 3) return screen;
  screen.width = width;
  screen.height = height;
  screen.rgb = std::move(bytes);
  return screen;
}

bool waitForScreen(const std::function<bool(const Screen&)>& test, double seconds, Screen* last) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  do {
    Screen screen = grabScreen();
    const bool passed = !screen.empty() && test(screen);
    if (last != nullptr) *last = std::move(screen);
    if (passed) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (Clock::now() < end);
  return false;
}

std::string saveScreenshot(const std::string& name) {
  const std::string dir = buildDir() + "/screenshots";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/" + name + ".png";
  act("import -window root " + quoted(path));
  return path;
}

}  // namespace saver_e2e
