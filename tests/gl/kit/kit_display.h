// The framework in full screen on the test display, with OpenGL, and the
// means to feed it input and read its frame and the screen back.
#ifndef VORTALINE_TESTS_KIT_DISPLAY_H
#define VORTALINE_TESTS_KIT_DISPLAY_H

#include <SDL.h>
#include <gtest/gtest.h>
#include <kit.h>

#include <cstdint>
#include <string>
#include <vector>

// Events the tests push carry this window number; while the fixture runs,
// input and window events without it (the pointer of the real display,
// other programs' windows) are dropped, so every pass sees only the test's.
constexpr Uint32 kInjectedWindow = 0x7E57;

class KitDisplay : public testing::Test {
 protected:
  // The desktop's own size at 32 bits, unless a subclass's constructor asks
  // for another mode.
  void SetUp() override;
  void TearDown() override;

  // Lets real input through (tests that type on the display's keyboard).
  static void passRealInput(bool pass);
  // Lets the real pointer's moves through (tests that move it with xdotool).
  static void passRealPointer(bool pass);

  int wantedWidth = 0;  // 0: the desktop's size
  int wantedHeight = 0;
  int wantedBits = 32;

  FrameworkContext* context = nullptr;
  int width = 0;  // the mode's
  int height = 0;
  int screenWidth = 0;  // the desktop's
  int screenHeight = 0;
};

void detachAllHandlers();

void pushKeyDown(SDL_Keycode key, const char* text, bool repeat = false);
void pushKeyUp(SDL_Keycode key);
void pushMouseMove(int x, int y);
void pushMouseButton(bool down, Uint8 button, int x, int y);
void pushWindowEvent(Uint8 event);

struct Pixel {
  uint8_t r, g, b;
  bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& os, const Pixel& p);

// A pixel of the frame being drawn (the back buffer, or the off-screen frame
// of a scaled mode), in pixels of the mode with the origin top left.
Pixel backPixel(int x, int y);
// What the X screen shows at that pixel.
Pixel screenPixel(int x, int y);
// The whole frame being drawn, top row first, RGB.
std::vector<uint8_t> backFrame(int width, int height);
// The whole X screen as it shows, top row first, RGB; empty when it cannot
// be read.
std::vector<uint8_t> screenFrame(int width, int height);
inline Pixel pixelOf(const std::vector<uint8_t>& frame, int width, int x, int y) {
  const uint8_t* p = &frame[(static_cast<size_t>(y) * width + x) * 3];
  return {p[0], p[1], p[2]};
}

void clearFrame(float r, float g, float b);

#endif
