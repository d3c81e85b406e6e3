// The input grab as another X client sees it: while the saver's window holds
// the keyboard and the pointer, nobody else (a window manager's Alt+Tab
// included) can take them.
#include <SDL.h>
#include <gtest/gtest.h>
#include <kit.h>

#include "kit_display.h"
#include "other_client.h"

namespace {

// SDL takes the grab once the window has the input focus, which comes as an
// event; the wait is bounded.
bool grabTakesHold() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  for (int i = 0; i < 200; ++i) {
    SDL_PumpEvents();
    if (window != nullptr && SDL_GetGrabbedWindow() == window && SDL_GetWindowKeyboardGrab(window)) return true;
    SDL_Delay(10);
  }
  return false;
}

class InputGrab : public KitDisplay {
 protected:
  void SetUp() override {
    KitDisplay::SetUp();
    ASSERT_TRUE(other.open());
  }
  void TearDown() override {
    setInputGrab(0);
    KitDisplay::TearDown();
  }
  void enterAgain(int windowed) {
    FrameworkMode mode;
    ASSERT_EQ(lookupFrameworkMode(&mode, 640, 480, 16), 1);
    ASSERT_EQ(enterDisplayMode(&mode, windowed, 3, 0), 1) << describeResult(takeResultCode());
    ASSERT_EQ(setupGLContext(kGLDoubleBuffer | kGLDepth), 1) << describeResult(takeResultCode());
  }
  OtherClient other;
};

TEST_F(InputGrab, WithoutAskingNothingIsGrabbed) {
  EXPECT_TRUE(other.canGrabKeyboard());
  EXPECT_TRUE(other.canGrabPointer());
}

TEST_F(InputGrab, TheFullScreenWindowHoldsKeyboardAndPointerUntilReleased) {
  setInputGrab(1);
  ASSERT_TRUE(grabTakesHold());
  EXPECT_FALSE(other.canGrabKeyboard());
  EXPECT_FALSE(other.canGrabPointer());
  setInputGrab(0);
  EXPECT_TRUE(other.canGrabKeyboard());
  EXPECT_TRUE(other.canGrabPointer());
}

TEST_F(InputGrab, AskedBeforeTheModeItHoldsForTheModesWindow) {
  restoreDisplay();
  setInputGrab(1);
  enterAgain(0);
  ASSERT_TRUE(grabTakesHold());
  EXPECT_FALSE(other.canGrabKeyboard());
  EXPECT_FALSE(other.canGrabPointer());
}

TEST_F(InputGrab, RestoringTheDisplayReleasesItForGood) {
  setInputGrab(1);
  ASSERT_TRUE(grabTakesHold());
  restoreDisplay();
  EXPECT_TRUE(other.canGrabKeyboard());
  EXPECT_TRUE(other.canGrabPointer());
  enterAgain(0);
  SDL_PumpEvents();
  EXPECT_TRUE(other.canGrabKeyboard());
}

TEST_F(InputGrab, AWindowedModeNeverGrabs) {
  setInputGrab(1);
  enterAgain(1);
  for (int i = 0; i < 10; ++i) SDL_PumpEvents();
  EXPECT_TRUE(other.canGrabKeyboard());
  EXPECT_TRUE(other.canGrabPointer());
}

}  // namespace
