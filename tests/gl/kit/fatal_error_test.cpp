#include <SDL.h>
#include <gtest/gtest.h>
#include <kit.h>
#include <win32/headless.h>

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

void failInFullScreen(const char* text) {
  static ReportAtExit report;
  FrameworkContext* context = initFramework("Vortaline");
  SDL_DisplayMode desktop;
  SDL_GetDesktopDisplayMode(0, &desktop);
  FrameworkMode mode;
  lookupFrameworkMode(&mode, desktop.w, desktop.h, 32);
  if (context == nullptr || enterDisplayMode(&mode, 0, 3, 0) != 1 || setupGLContext(kGLDoubleBuffer | kGLDepth) != 1)
    std::exit(3);
  exitWithError(text);
}

TEST(FatalError, RestoresTheDisplayShowsTheBoxAndEndsWithCode255) {
  EXPECT_EXIT(failInFullScreen("Cant make font"), testing::ExitedWithCode(255),
              "box caption=\\[MGL Fatal Error!\\] text=\\[Cant make font\\] style=0x30 owner=\\(nil\\)"
              "(.|\n)*window left=0");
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

}  // namespace
