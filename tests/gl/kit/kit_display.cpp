#include "kit_display.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <display_probe.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>


namespace {

bool realInputPasses = false;
bool realPointerPasses = false;
int frameHeight = 0;  // of the mode the fixture entered

Uint32 windowOf(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT: return e.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return e.key.windowID;
    case SDL_TEXTINPUT: return e.text.windowID;
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.windowID;
    default: return kInjectedWindow;
  }
}

int onlyInjected(void*, SDL_Event* e) {
  if (realInputPasses && e->type != SDL_WINDOWEVENT && e->type != SDL_MOUSEMOTION) return 1;
  if (realPointerPasses && e->type == SDL_MOUSEMOTION) return 1;
  return windowOf(*e) == kInjectedWindow ? 1 : 0;
}

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

}  // namespace

void KitDisplay::SetUp() {
  setDisplayModeProbe(nullptr);
  applyDriverSelection(DriverSelection{1, 1, 1, 1, 1, 1, 1, 1, 1, kOpenGLAutomatic, 0x0F});
  detachAllHandlers();
  context = initFramework("Vortaline");
  ASSERT_NE(context, nullptr) << describeResult(takeResultCode());
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  screenWidth = desktop.w;
  screenHeight = desktop.h;
  width = wantedWidth > 0 ? wantedWidth : desktop.w;
  height = wantedHeight > 0 ? wantedHeight : desktop.h;
  frameHeight = height;
  FrameworkMode mode;
  ASSERT_EQ(lookupFrameworkMode(&mode, width, height, wantedBits), 1) << width << " x " << height;
  ASSERT_EQ(enterDisplayMode(&mode, 0, 3, 0), 1) << describeResult(takeResultCode());
  ASSERT_EQ(setupGLContext(kGLDoubleBuffer | kGLDepth), 1) << describeResult(takeResultCode());
  setFramePacing(0);
  passRealInput(false);
  passRealPointer(false);
  SDL_SetEventFilter(onlyInjected, nullptr);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  glViewport(0, 0, width, height);
}

void KitDisplay::TearDown() {
  SDL_SetEventFilter(nullptr, nullptr);
  detachAllHandlers();
  setFramePacing(1);
  restoreDisplay();
  takeResultCode();
}

void KitDisplay::passRealInput(bool pass) { realInputPasses = pass; }
void KitDisplay::passRealPointer(bool pass) { realPointerPasses = pass; }

void detachAllHandlers() {
  attachLogicHandler(nullptr);
  attachDrawHandler(nullptr);
  attachKeyDownHandler(nullptr);
  attachKeyRepeatHandler(nullptr);
  attachKeyUpHandler(nullptr);
  attachMouseDownHandler(nullptr);
  attachMouseUpHandler(nullptr);
  attachMouseMoveHandler(nullptr);
  attachSuspendHandler(nullptr);
}

void pushKeyDown(SDL_Keycode key, const char* text, bool repeat) {
  SDL_Event e = {};
  e.type = SDL_KEYDOWN;
  e.key.windowID = kInjectedWindow;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  push(e);
  if (text == nullptr) return;
  SDL_Event t = {};
  t.type = SDL_TEXTINPUT;
  t.text.windowID = kInjectedWindow;
  SDL_strlcpy(t.text.text, text, sizeof t.text.text);
  push(t);
}

void pushKeyUp(SDL_Keycode key) {
  SDL_Event e = {};
  e.type = SDL_KEYUP;
  e.key.windowID = kInjectedWindow;
  e.key.keysym.sym = key;
  push(e);
}

void pushMouseMove(int x, int y) {
  SDL_Event e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = kInjectedWindow;
  e.motion.x = x;
  e.motion.y = y;
  push(e);
}

void pushMouseButton(bool down, Uint8 button, int x, int y) {
  SDL_Event e = {};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = kInjectedWindow;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  push(e);
}

void pushWindowEvent(Uint8 event) {
  SDL_Event e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = kInjectedWindow;
  e.window.event = event;
  push(e);
}

std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
}

namespace {

// The frame being drawn: the back buffer of the window, or the colour buffer
// of the off-screen frame that a scaled mode draws into.
void readFromTheFrame() {
  GLint offscreen = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &offscreen);
  glReadBuffer(offscreen != 0 ? GL_COLOR_ATTACHMENT0 : GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// Shows what the X server has on its root window as RGB bytes.
std::vector<uint8_t> importScreen(const std::string& geometry, size_t bytes) {
  std::string command = "import -window root -depth 8" + geometry + " rgb:- 2>/dev/null";
  std::vector<uint8_t> pixels(bytes);
  std::FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return {};
  size_t got = std::fread(pixels.data(), 1, bytes, out);
  pclose(out);
  if (got != bytes) return {};
  return pixels;
}

}  // namespace

Pixel backPixel(int x, int y) {
  glFinish();
  readFromTheFrame();
  uint8_t rgb[3] = {};
  glReadPixels(x, frameHeight - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  return {rgb[0], rgb[1], rgb[2]};
}

// What the display itself shows, read from the X screen rather than from
// OpenGL, whose front buffer need not be the screen.
Pixel screenPixel(int x, int y) {
  std::vector<uint8_t> p = importScreen(" -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y), 3);
  if (p.empty()) return {0, 0, 0};
  return {p[0], p[1], p[2]};
}

std::vector<uint8_t> screenFrame(int width, int height) {
  return importScreen("", static_cast<size_t>(width) * height * 3);
}

std::vector<uint8_t> backFrame(int width, int height) {
  glFinish();
  readFromTheFrame();
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> bottomUp(rowBytes * height), topDown(rowBytes * height);
  glReadPixels(0, frameHeight - height, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * rowBytes), rowBytes,
                topDown.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
  return topDown;
}

void clearFrame(float r, float g, float b) {
  glClearColor(r, g, b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
