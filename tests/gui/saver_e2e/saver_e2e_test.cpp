// The real saver program under Xvfb with the FLTK view: started as the
// screen-saver mechanism starts it, driven by the pointer and the keyboard
// through xdotool, its exit codes and its settings file checked, and what a
// person sees kept in build/screenshots/.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "saver/settings.h"
#include "saver_process.h"
#include "screen.h"

namespace saver_e2e {
namespace {

// The default mode, 640 x 480, scaled to the screen with its aspect kept.
struct ModeOnScreen {
  explicit ModeOnScreen(const Screen& screen)
      : scale(std::fmin(screen.width / 640.0, screen.height / 480.0)),
        left((screen.width - 640 * scale) / 2),
        top((screen.height - 480 * scale) / 2) {}
  // The screen pixel that shows the middle of the mode's pixel.
  Screen::Pixel at(const Screen& screen, int x, int y) const {
    return screen.at(static_cast<int>(left + (x + 0.5) * scale), static_cast<int>(top + (y + 0.5) * scale));
  }
  double scale, left, top;
};

bool white(Screen::Pixel p) { return p.red >= 200 && p.green >= 200 && p.blue >= 200; }
bool dark(Screen::Pixel p) { return p.red <= 80 && p.green <= 80 && p.blue <= 80; }
bool captionBlue(Screen::Pixel p) { return p.blue >= 100 && p.red <= 64; }

// The prompt at 640 x 480: its picture's top-left corner at (228, 222), the
// field's inside from row 236 to 246, the caption bar above it.
bool promptShown(const Screen& s) {
  const ModeOnScreen mode(s);
  return white(mode.at(s, 300, 238)) && white(mode.at(s, 380, 244)) && captionBlue(mode.at(s, 330, 226)) &&
         captionBlue(mode.at(s, 260, 227));
}

// The dots: centres from (236, 241), 4 pixels apart.
bool dotShown(const Screen& s, int k) { return dark(ModeOnScreen(s).at(s, 236 + 4 * k, 241)); }

bool sceneShown(const Screen& s) {
  int lit = 0;
  for (int y = 0; y < s.height; y += 4)
    for (int x = 0; x < s.width; x += 4) {
      const Screen::Pixel p = s.at(x, y);
      lit += p.red + p.green + p.blue > 120;
    }
  return lit > 200;
}

void writeSettings(const StagedWindows& windows, const SaverSettings& settings) {
  ASSERT_EQ(settings.save(windows.settingsFile().c_str()), 0);
}

class SaverEndToEnd : public testing::Test {
 protected:
  // Without a window manager, keys go to the window under the pointer; and a
  // pointer at rest is what a saver sees when nobody is at the machine.
  void SetUp() override {
    Screen screen = grabScreen();
    ASSERT_FALSE(screen.empty()) << "no X display to look at";
    middleX_ = screen.width / 2;
    middleY_ = screen.height / 2;
    pointerTo(middleX_, middleY_);
  }

  int middleX_ = 0;
  int middleY_ = 0;
  StagedWindows windows_;
};

TEST_F(SaverEndToEnd, WithTheDefaultsItRunsUntilAKeyEndsItAndLeavesTheSettingsFileAlone) {
  writeSettings(windows_, SaverSettings());
  const std::string before = windows_.read("Keldsavers/vortalin.ini");
  SaverProcess saver(windows_, {"/s"});
  ASSERT_TRUE(saver.started());
  ASSERT_TRUE(waitForWindow("Vortaline", 20));
  EXPECT_TRUE(saver.runsFor(3.0)) << "ended with " << saver.waitForExit(0);
  EXPECT_TRUE(waitForScreen(sceneShown, 10));
  saveScreenshot("saver_running");
  pressKey("space");
  EXPECT_EQ(saver.waitForExit(10), 0);
  EXPECT_EQ(windows_.read("Keldsavers/vortalin.ini"), before);
}

TEST_F(SaverEndToEnd, WithAPasswordAMoveShowsThePromptAWrongOneClosesItAndTheRightOneEnds) {
  SaverSettings settings;
  settings.passwordEnabled = 1;
  settings.setPassword("secret");
  writeSettings(windows_, settings);
  const std::string before = windows_.read("Keldsavers/vortalin.ini");
  SaverProcess saver(windows_, {"/s"});
  ASSERT_TRUE(waitForWindow("Vortaline", 20));
  ASSERT_TRUE(saver.runsFor(1.0));
  // Two moves: the first the saver sees is its origin, the second is far from it.
  pointerTo(middleX_ + 10, middleY_);
  pointerTo(middleX_ + 60, middleY_ + 30);
  ASSERT_TRUE(waitForScreen(promptShown, 10));

  typeText("abc");
  EXPECT_TRUE(waitForScreen([](const Screen& s) { return dotShown(s, 0) && dotShown(s, 1) && dotShown(s, 2); }, 10));
  saveScreenshot("saver_prompt");
  pressKey("Return");
  EXPECT_TRUE(waitForScreen([](const Screen& s) { return !promptShown(s); }, 10));
  EXPECT_TRUE(saver.runsFor(0.5));

  pointerTo(middleX_ - 60, middleY_ - 30);
  Screen shown;
  ASSERT_TRUE(waitForScreen(promptShown, 10, &shown));
  EXPECT_FALSE(dotShown(shown, 0)) << "the wrong text was not cleared";
  typeText("secret");
  pressKey("Return");
  EXPECT_EQ(saver.waitForExit(10), 0);
  EXPECT_EQ(windows_.read("Keldsavers/vortalin.ini"), before);
}

TEST_F(SaverEndToEnd, WithAPasswordAndNoDoubledPictureItSaysSoAndEndsWith0) {
  SaverSettings settings;
  settings.passwordEnabled = 1;
  settings.setPassword("secret");
  writeSettings(windows_, settings);
  windows_.remove("Keldsavers/pass2x.pag");
  SaverProcess saver(windows_, {"/s"});
  ASSERT_TRUE(waitForWindow("Error", 20));
  saveScreenshot("saver_missing_picture");
  ASSERT_TRUE(waitForFocus("Error", 10));
  pressKey("Return");
  EXPECT_EQ(saver.waitForExit(10), 0);
}

TEST_F(SaverEndToEnd, WithoutItsFontItEndsWith255AfterTheFatalErrorBox) {
  windows_.remove("fonts/Arial.ttf");
  SaverProcess saver(windows_, {"/s"});
  ASSERT_TRUE(waitForWindow("MGL Fatal Error!", 20));
  saveScreenshot("saver_missing_font");
  ASSERT_TRUE(waitForFocus("MGL Fatal Error!", 10));
  pressKey("Return");
  EXPECT_EQ(saver.waitForExit(10), 255);
}

TEST_F(SaverEndToEnd, SlashCOpensTheConfigurationDialogWhichEndsWith1AfterEscape) {
  SaverProcess saver(windows_, {"/c"});
  ASSERT_TRUE(waitForWindow("Vortaline", 20));
  ASSERT_TRUE(waitForFocus("Vortaline", 10));
  pressKey("Escape");
  EXPECT_EQ(saver.waitForExit(10), 1);
}

}  // namespace
}  // namespace saver_e2e
