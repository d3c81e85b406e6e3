#include <SDL.h>
#include <gtest/gtest.h>
#include <display_probe.h>
#include <kit.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <ostream>

#include "gl_window.h"
#include "kit_display.h"

namespace {

class FrameworkOnTheDisplay : public testing::Test {
 protected:
  void TearDown() override {
    restoreDisplay();
    setDisplayModeProbe(nullptr);
    applyDriverSelection(DriverSelection{1, 1, 1, 1, 1, 1, 1, 1, 1, kOpenGLAutomatic, 0x0F});
    takeResultCode();
  }
};

// Whatever modes the display lists, every mode up to the desktop's own size
// is offered, at every depth.
TEST_F(FrameworkOnTheDisplay, OffersEveryModeUpToTheDesktopsSizeAtEveryDepth) {
  FrameworkContext* context = initFramework("Vortaline");
  ASSERT_NE(context, nullptr) << describeResult(takeResultCode());
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  int desktopSizeDepths = 0;
  for (int i = 0; i < context->modeCount; ++i) {
    const FrameworkMode& m = context->modes[i];
    EXPECT_LE(m.width, desktop.w) << m.modeNumber;
    EXPECT_LE(m.height, desktop.h) << m.modeNumber;
    if (m.width == desktop.w && m.height == desktop.h) desktopSizeDepths |= 1 << (m.bitsPerPixel / 8);
  }
  EXPECT_EQ(desktopSizeDepths, (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4));  // 8, 15/16, 24, 32
  FrameworkMode record;
  EXPECT_EQ(lookupFrameworkMode(&record, 640, 480, 16), 1);
  EXPECT_EQ(lookupFrameworkMode(&record, 320, 200, 8), 1);
  EXPECT_EQ(context->mode.modeNumber, kNoDisplayMode);
  EXPECT_NE(context->drawContext, nullptr);
}

TEST_F(FrameworkOnTheDisplay, EntersTheModeFullScreenWithAtMostThePagesAsked) {
  FrameworkContext* context = initFramework("Vortaline");
  ASSERT_NE(context, nullptr);
  SDL_DisplayMode desktop;
  SDL_GetDesktopDisplayMode(0, &desktop);
  FrameworkMode mode;
  ASSERT_EQ(lookupFrameworkMode(&mode, desktop.w, desktop.h, 16), 1);
  ASSERT_EQ(enterDisplayMode(&mode, 0, 3, 0), 1) << describeResult(takeResultCode());
  EXPECT_EQ(context->mode.modeNumber, mode.modeNumber);
  EXPECT_EQ(context->drawContext->width, desktop.w);
  EXPECT_EQ(context->drawContext->bitsPerPixel, 16);
  EXPECT_EQ(context->drawContext->pages, 2);
  ASSERT_EQ(enterDisplayMode(&mode, 0, 1, 0), 1);
  EXPECT_EQ(context->drawContext->pages, 1);
  ASSERT_EQ(setupGLContext(kGLDoubleBuffer | kGLDepth), 1) << describeResult(takeResultCode());
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, desktop.w);
  EXPECT_EQ(h, desktop.h);
  // The desktop's own size needs no scaling: the frame is the window's.
  GLint offscreen = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &offscreen);
  EXPECT_EQ(offscreen, 0);
  int depthBits = 0;
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
  EXPECT_GE(depthBits, 16);
  restoreDisplay();
  EXPECT_EQ(context->mode.modeNumber, kNoDisplayMode);
  EXPECT_EQ(SDL_GL_GetCurrentWindow(), nullptr);
}

TEST_F(FrameworkOnTheDisplay, ARecordOfAModeNotOfferedIsRefused) {
  ASSERT_NE(initFramework("Vortaline"), nullptr);
  FrameworkMode forged;
  forged.modeNumber = 49;
  forged.width = 640;
  forged.height = 480;
  forged.bitsPerPixel = 24;
  EXPECT_EQ(enterDisplayMode(&forged, 0, 3, 0), 0);
  EXPECT_EQ(takeResultCode(), kResultModeNotOffered);
}

TEST_F(FrameworkOnTheDisplay, TheCursorHidesAndShows) {
  ASSERT_NE(initFramework("Vortaline"), nullptr);
  hideMouseCursor();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  showMouseCursor();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(FrameworkOnTheDisplay, AWindowedModeOpensAWindowOfTheModesSize) {
  ASSERT_NE(initFramework("Vortaline"), nullptr);
  FrameworkMode mode;
  ASSERT_EQ(lookupFrameworkMode(&mode, 640, 480, 32), 1);
  ASSERT_EQ(enterDisplayMode(&mode, 1, 2, 0), 1);
  ASSERT_EQ(setupGLContext(kGLDoubleBuffer), 1);
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  GLint offscreen = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &offscreen);
  EXPECT_EQ(offscreen, 0);
}

}  // namespace

namespace {

// The configuration dialog detects without a framework: the real display's
// modes are found and SDL's video does not stay behind to hold the signals.
TEST(DetectionOnTheDisplay, FindsTheDisplaysModesAndLeavesNoVideoRunning) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "a framework runs in this process already";
  disableAllDisplayDrivers();
  enableDisplayDrivers(1, 1, 1, 1, 1, 1, 1, 1);
  int32_t driver = -1, mode = -1;
  EXPECT_GT(probeDisplayDrivers(&driver, &mode), 0) << describeResult(takeResultCode()) << " " << SDL_GetError();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  ASSERT_EQ(startSdlVideo(), 0) << SDL_GetError();
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
  int32_t w = 0, h = 0;
  queryModeResolution(mode, &w, &h, nullptr);
  EXPECT_EQ(w, desktop.w);
  EXPECT_EQ(h, desktop.h);
  SDL_Quit();
  disableAllDisplayDrivers();
}

}  // namespace

namespace {

struct Buffers {
  uint32_t flags;
  bool doubleBuffer;
  int minDepth, minStencil, minAlpha;
};

void PrintTo(const Buffers& b, std::ostream* os) { *os << "flags 0x" << std::hex << b.flags; }

class GLBuffers : public KitDisplay, public testing::WithParamInterface<Buffers> {};

// The fixture starts with the saver's 0x12; asking again with other flags
// gives a context whose buffers match them.
TEST_P(GLBuffers, TheContextHasTheBuffersTheFlagsAskFor) {
  ASSERT_EQ(setupGLContext(GetParam().flags), 1) << describeResult(takeResultCode());
  GLboolean doubleBuffer = GL_FALSE;
  GLint depth = 0, stencil = 0, alpha = 0;
  glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffer);
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  glGetIntegerv(GL_STENCIL_BITS, &stencil);
  glGetIntegerv(GL_ALPHA_BITS, &alpha);
  EXPECT_EQ(doubleBuffer == GL_TRUE, GetParam().doubleBuffer);
  EXPECT_GE(depth, GetParam().minDepth);
  EXPECT_GE(stencil, GetParam().minStencil);
  EXPECT_GE(alpha, GetParam().minAlpha);
  EXPECT_NE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN, 0u);
}

INSTANTIATE_TEST_SUITE_P(Kit, GLBuffers,
                         testing::Values(Buffers{kGLDoubleBuffer | kGLDepth, true, 16, 0, 0},
                                         Buffers{kGLDoubleBuffer | kGLDepth | kGLStencil, true, 16, 8, 0},
                                         Buffers{kGLDoubleBuffer | kGLAlpha, true, 0, 0, 1},
                                         Buffers{kGLRgb | kGLDepth, false, 16, 0, 0}));

}  // namespace
