#include <SDL.h>
#include <gtest/gtest.h>
#include <kit.h>
#include <win32/headless.h>

#include <csignal>
#include <cstdio>

#include "kit_display.h"

namespace {

// Destroyed by the run-time's exit like the saver's own static objects; it
// tells the parent which boxes were shown and whether the mode was gone by then.
struct ReportAtExit {
  ~ReportAtExit() {
    for (const auto& box : headless::shownMessageBoxes())
      std::fprintf(stderr, "box caption=[%s] text=[%s] style=0x%X owner=%p\n", box.caption.c_str(), box.text.c_str(),
                   box.style, static_cast<void*>(box.owner));
    std::fprintf(stderr, "window left=%d\n", SDL_GL_GetCurrentWindow() != nullptr ? 1 : 0);
  }
};

// In the child: the desktop's mode full screen with GL, as the saver sets
// it up, reporting at exit; exit code 3 when that cannot be had.
void enterFullScreenOrExit() {
  static ReportAtExit report;
  FrameworkContext* context = initFramework("Vortaline");
  SDL_DisplayMode desktop;
  SDL_GetDesktopDisplayMode(0, &desktop);
  FrameworkMode mode;
  lookupFrameworkMode(&mode, desktop.w, desktop.h, 32);
  if (context == nullptr || enterDisplayMode(&mode, 0, 3, 0) != 1 || setupGLContext(kGLDoubleBuffer | kGLDepth) != 1)
    std::exit(3);
}

void failInFullScreen(const char* text) {
  enterFullScreenOrExit();
  exitWithError(text);
}

TEST(FatalError, RestoresTheDisplayShowsTheBoxAndEndsWithCode255) {
  EXPECT_EXIT(failInFullScreen("Cant make font"), testing::ExitedWithCode(255),
              "box caption=\\[MGL Fatal Error!\\] text=\\[Cant make font\\] style=0x30 owner=\\(nil\\)"
              "(.|\n)*window left=0");
}

// The box may wait a long time for its OK; a request to terminate the
// process meanwhile must end it, as it ends any program on the desktop.
TEST(FatalError, ATerminationRequestWhileTheBoxWaitsEndsTheProcess) {
  EXPECT_EXIT(
      {
        headless::onMessageBox([](const headless::ShownMessageBox&) { std::raise(SIGTERM); });
        failInFullScreen("Cant make font");
      },
      testing::KilledBySignal(SIGTERM), "");
}

TEST(FatalError, AMissingTextShowsAnEmptyBox) {
  EXPECT_EXIT(failInFullScreen(nullptr), testing::ExitedWithCode(255),
              "box caption=\\[MGL Fatal Error!\\] text=\\[\\] style=0x30");
}

TEST(FatalError, TheKitsOwnTextForItsLastResult) {
  EXPECT_EXIT(
      {
        static ReportAtExit report;
        readBitmapFile("Keldsavers\\no such picture.pag", 1);
        exitWithError(describeResult(takeResultCode()));
      },
      testing::ExitedWithCode(255), "text=\\[The file was not found or could not be read.\\]");
}

// An OpenGL without framebuffer objects cannot draw a mode of another size
// than the screen's off screen; the saver's set-up then ends on the kit's text.
void setUpAScaledModeOrFail() {
  static ReportAtExit report;
  FrameworkContext* context = initFramework("Vortaline");
  FrameworkMode mode;
  if (context == nullptr || lookupFrameworkMode(&mode, 640, 480, 16) != 1 || enterDisplayMode(&mode, 0, 3, 0) != 1)
    std::exit(3);
  if (setupGLContext(kGLDoubleBuffer | kGLDepth) == 1) std::exit(4);
  exitWithError(describeResult(takeResultCode()));
}

TEST(FatalError, AScaledModeOnAnOpenGLWithoutFramebufferObjectsEndsOnTheKitsText) {
  // Mesa's own switches make it an OpenGL 2.1 without them; only the child
  // process, which starts afresh, sees them.
  setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
  setenv("MESA_EXTENSION_OVERRIDE", "-GL_ARB_framebuffer_object", 1);
  EXPECT_EXIT(setUpAScaledModeOrFail(), testing::ExitedWithCode(255),
              "text=\\[The OpenGL driver cannot render the graphics mode off screen \\(it lacks framebuffer "
              "objects\\)\\.\\](.|\n)*window left=0");
  unsetenv("MESA_GL_VERSION_OVERRIDE");
  unsetenv("MESA_EXTENSION_OVERRIDE");
}

// Without a password the saver ends the process from its suspend handler the
// moment the focus goes, from within the loop's window handling: the mode is
// gone by the time the run-time destroys the static objects, and no draw call
// came before the handler heard of it.
void drawnTooSoon() { std::exit(6); }

void guardAgainstHanging() {
  static int passes = 0;
  if (++passes > 100) std::exit(4);
}

SuspendAnswer endOnFocusLoss(DrawContext*, SuspendReason reason) {
  if (reason == Deactivating) {
    stopIntervalTimer();
    requestLoopExit();
    std::exit(0);
  }
  return StayActive;
}

void loseFocusInFullScreen() {
  enterFullScreenOrExit();
  attachLogicHandler(guardAgainstHanging);
  attachDrawHandler(drawnTooSoon);
  attachSuspendHandler(endOnFocusLoss);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  runFrameworkLoop();
  std::exit(5);
}

TEST(FocusLoss, AHandlerThatEndsTheProcessLeavesTheDisplayRestored) {
  EXPECT_EXIT(loseFocusInFullScreen(), testing::ExitedWithCode(0), "window left=0");
}

}  // namespace
