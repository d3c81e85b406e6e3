// Saver mode from the start-up to the teardown, against the stand-in kit:
// the order of the kit's calls, the picture checks, the driver selection,
// the settings read and never written, and the fatal paths.
#include <ostream>
#include <algorithm>
#include <ctime>
#include <filesystem>

#include "saver/random.h"
#include "saver/saver_main.h"
#include "saver_program_support.h"

namespace saver_program_test {
namespace {

using recording_gl::sameCalls;

class StartUp : public SaverTest {
 protected:
  StartUp() {
    headless::setCommandLine({"vortalin.scr", "/s"});
    recording_kit::scriptLoop(0);
  }
  // The null arguments do not matter for the mode: the /s comes from the command line set in the
  // constructor.
  int run() { return saverMain(nullptr, nullptr, nullptr, 0); }
  // A failed ASSERT leaves this helper but not the calling test, which would then go on with the
  // defaults.
  void writeSettings(const SaverSettings& settings) { ASSERT_EQ(settings.save(windows_.settingsFile().c_str()), 0); }

  WindowsDir windows_;
};

// Attaching falls between initFramework and the mode lookup, and the order within the list counts,
// since sameCalls compares the record call by call.
const std::vector<Call> kHandlersAttached = {
    Call("attachLogicHandler"),     Call("attachDrawHandler"),      Call("attachKeyDownHandler"),
    Call("attachMouseDownHandler"), Call("attachMouseMoveHandler"), Call("attachKeyRepeatHandler"),
    Call("attachSuspendHandler")};

// Joins the parts in the order given, so that a shared run such as kHandlersAttached can stand in
// the middle of a literal list.
std::vector<Call> concat(std::vector<std::vector<Call>> parts) {
  std::vector<Call> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// kitCalls leaves out names starting with gl and the font calls, so the scene shows up here just
// as setupGLContext and hideMouseCursor. The first eight driver arguments are settings, all 1 by
// default; the last three, 1, 0 and 0x0F, stay the same whatever the settings say. Without a
// password there is no picture check, input grab or freeBitmap in the list.
TEST_F(StartUp, SaverModeSetsUpTheKitInOrderAndTearsDownInOrder) {
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(sameCalls(kitCalls(), concat({{Call("initIntervalTimer"), Call("startIntervalTimer"),
                                             Call("applyDriverSelection", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0x0F}),
                                             Call("useFullSystemPalette", {1}), Call("initFramework", {}, "Vortaline")},
                                            kHandlersAttached,
                                            {Call("lookupFrameworkMode", {640, 480, 16}),
                                             Call("enterDisplayMode", {640, 480, 16, 0, 3, 0}),
                                             Call("setupGLContext", {0x12}), Call("hideMouseCursor"),
                                             Call("runFrameworkLoop"), Call("showMouseCursor"),
                                             Call("stopIntervalTimer")}})));
  EXPECT_TRUE(recording_gl::errors().empty());
}

// The record shows that handlers were attached but not which ones, so the pointers are compared
// here. Key down and key repeat share onKey: a held key is treated like a fresh press.
TEST_F(StartUp, AttachesTheSaversOwnHandlers) {
  run();
  const recording_kit::Handlers& h = recording_kit::handlers();
  EXPECT_EQ(h.logic, &onLogicPass);
  EXPECT_EQ(h.draw, &drawFrame);
  EXPECT_EQ(h.keyDown, &onKey);
  EXPECT_EQ(h.keyRepeat, &onKey);
  EXPECT_EQ(h.mouseDown, &onMouseDown);
  EXPECT_EQ(h.mouseMove, &onMouseMove);
  EXPECT_EQ(h.suspend, &onSuspend);
  EXPECT_EQ(frameworkContext, recording_kit::context());
}

// The 50 is an upper bound that the run must not reach. The key arrives in pass 3 and three frames
// are presented, so the pass that asks for the end is still drawn.
TEST_F(StartUp, TheLoopRunsUntilInputEndsItThenTheStarFieldIsFreed) {
  recording_kit::scriptLoop(50, [](int pass) {
    if (pass == 3) recording_kit::deliver(recording_kit::keyDown('x'));
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(recording_kit::loopEndedByRequest());
  EXPECT_EQ(recording_kit::loopPasses(), 3);
  EXPECT_EQ(starField, nullptr);
  EXPECT_EQ(recording_gl::countOf("presentFrame"), 3);
}

// Both files are checked although 640 x 480 uses just pass.pag, and this happens before the timer
// is started. The picture is freed ahead of the cursor and timer teardown, while the kit is still
// up.
TEST_F(StartUp, WithAPasswordBothPicturesAreCheckedFirstAndTheChosenOneIsFreedAtTheEnd) {
  SaverSettings settings;
  settings.passwordEnabled = 1;
  writeSettings(settings);
  EXPECT_EQ(run(), 0);
  const std::vector<Call> kit = kitCalls();
  // Guards the fixed indexes and the end() - 3 below, which need at least three calls.
  ASSERT_GE(kit.size(), 3u);
  EXPECT_EQ(kit[0], Call("checkBitmapFile", {}, "Keldsavers\\pass.pag"));
  EXPECT_EQ(kit[1], Call("checkBitmapFile", {}, "Keldsavers\\pass2x.pag"));
  EXPECT_EQ(kit[2], Call("initIntervalTimer"));
  EXPECT_TRUE(sameCalls(std::vector<Call>(kit.end() - 3, kit.end()),
                        {Call("freeBitmap", {}, "Keldsavers\\pass.pag"), Call("showMouseCursor"),
                         Call("stopIntervalTimer")}));
  EXPECT_EQ(recording_kit::livePictures(), 0);
}

// A password means the saver keeps the keyboard and the pointer from the
// moment its mode is entered; without one nothing grabs.
TEST_F(StartUp, WithAPasswordTheInputIsGrabbedRightAfterTheModeIsEntered) {
  SaverSettings settings;
  settings.passwordEnabled = 1;
  writeSettings(settings);
  run();
  EXPECT_TRUE(sameCalls(only({"enterDisplayMode", "setInputGrab", "setupGLContext"}),
                        {Call("enterDisplayMode", {640, 480, 16, 0, 3, 0}), Call("setInputGrab", {1}),
                         Call("setupGLContext", {0x12})}));
  // The filtered list above would hide a call in between, so the full kit record is searched for
  // the mode call and its direct neighbour is checked. The two assertions keep the iterator from
  // being read at or past the end.
  const std::vector<Call> kit = kitCalls();
  const auto entered = std::find(kit.begin(), kit.end(), Call("enterDisplayMode", {640, 480, 16, 0, 3, 0}));
  ASSERT_NE(entered, kit.end());
  ASSERT_NE(entered + 1, kit.end());
  EXPECT_EQ(entered[1], Call("setInputGrab", {1}));
}

struct MissingPictureCase {
  std::set<std::string> missing;
  std::string text;
  int checks;  // checkBitmapFile calls made before giving up
};

void PrintTo(const MissingPictureCase& c, std::ostream* out) {
  for (const auto& name : c.missing) *out << name << " ";
  *out << "missing";
}

class MissingPicture : public StartUp, public testing::WithParamInterface<MissingPictureCase> {};

// A missing picture counts as a handled end, so saverMain returns 0 and does not go through
// exitWithError. The kit record being exactly as long as the number of checks proves that neither
// timer nor framework was started.
TEST_P(MissingPicture, ShowsItsBoxAndEndsWith0BeforeTheKitIsTouched) {
  SaverSettings settings;
  settings.passwordEnabled = 1;
  writeSettings(settings);  // the default mode, 640 x 480, which uses only pass.pag
  recording_kit::answers().missingPictures = GetParam().missing;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(static_cast<int>(kitCalls().size()), GetParam().checks);
  EXPECT_EQ(recording_gl::countOf("checkBitmapFile"), GetParam().checks);
  const auto& boxes = headless::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, GetParam().text);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(boxes[0].owner, nullptr);
}

// The checks go pass.pag, then pass2x.pag, and stop at the first one missing. With both missing
// there is thus one check and the box names pass.pag; with just pass2x.pag missing the run is
// refused too, even at a resolution that would not use it.
INSTANTIATE_TEST_SUITE_P(
    SaverProgram, MissingPicture,
    testing::Values(
        MissingPictureCase{{"Keldsavers\\pass.pag"}, "Fatal Error: Unable to find file pass.pag.", 1},
        MissingPictureCase{{"Keldsavers\\pass2x.pag"}, "Fatal Error: Unable to find file pass2x.pag.", 2},
        MissingPictureCase{{"Keldsavers\\pass.pag", "Keldsavers\\pass2x.pag"},
                           "Fatal Error: Unable to find file pass.pag.", 1}));

// Both pictures are missing on purpose: if the start-up looked at either one without a password, a
// box would appear.
TEST_F(StartUp, WithoutAPasswordNoPictureIsLookedAtOrRead) {
  recording_kit::answers().missingPictures = {"Keldsavers\\pass.pag", "Keldsavers\\pass2x.pag"};
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(recording_gl::countOf("checkBitmapFile"), 0);
  EXPECT_EQ(recording_gl::countOf("readBitmapFile"), 0);
  EXPECT_EQ(recording_gl::countOf("freeBitmap"), 0);
  EXPECT_TRUE(headless::shownMessageBoxes().empty());
}

// Values outside 0 and 1 count as no password wherever the saver chooses
// between the prompt and the end; the pictures stay tied to a flag of 1.
TEST_F(StartUp, APasswordFlagOfNeither0Nor1LooksAtNoPictureAndTheFirstKeyEndsTheRun) {
  for (std::int16_t flag : {std::int16_t(2), std::int16_t(-1), std::int16_t(32767)}) {
    SCOPED_TRACE(flag);
    // Resetting the kit also empties the record, so the counts below belong to one flag value; the
    // loop script is therefore set again in each round.
    recording_kit::reset();
    resetSaverStatics();
    SaverSettings settings;
    settings.passwordEnabled = flag;
    writeSettings(settings);
    recording_kit::scriptLoop(10, [](int pass) {
      if (pass == 2) recording_kit::deliver(recording_kit::keyDown('q'));
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(saverSettings.passwordEnabled, flag);
    EXPECT_TRUE(recording_kit::loopEndedByRequest());
    EXPECT_EQ(recording_kit::loopPasses(), 2);
    // Counts cannot be negative, so a sum of 0 means that none of the four calls was made.
    EXPECT_EQ(recording_gl::countOf("checkBitmapFile") + recording_gl::countOf("readBitmapFile") +
                  recording_gl::countOf("freeBitmap") + recording_gl::countOf("drawBitmap"),
              0);
    EXPECT_EQ(recording_gl::countOf("setInputGrab"), 0);
  }
}

// The flags are 16 bits wide in the settings and must keep their sign when widened: -1 arrives as
// -1 and not 65535, -32768 as itself and not 32768. The mixed values also make most swaps of
// neighbouring arguments visible.
TEST_F(StartUp, TheDriverFlagsComeFromTheSettingsInTheKitsOrderWidenedWithTheirSign) {
  SaverSettings settings;
  settings.driverWinDirect = 0;
  settings.driverDirectDraw = -1;
  settings.driverVga = 2;
  settings.driverModeX = 0;
  settings.driverVbe = -32768;
  settings.driverLinear = 1;
  settings.driverVbeAf = 0;
  settings.driverFullscreenDib = 32767;
  writeSettings(settings);
  run();
  EXPECT_EQ(only({"applyDriverSelection"}),
            std::vector<Call>{Call("applyDriverSelection", {0, -1, 2, 0, -32768, 1, 0, 32767, 1, 0, 0x0F})});
}

// The saved file still holds the default resolution next to the mode number. The start-up replaces
// it in saverSettings before the mode is looked up, and the scene's viewport, set much later,
// follows the new values.
TEST_F(StartUp, TheModeNumberGivesTheResolutionAndTheDepthForTheRestOfTheRun) {
  SaverSettings settings;
  settings.modeNumber = 54;  // 800 x 600 at 16 bits
  writeSettings(settings);
  run();
  EXPECT_EQ(only({"lookupFrameworkMode", "enterDisplayMode"}),
            (std::vector<Call>{Call("lookupFrameworkMode", {800, 600, 16}),
                               Call("enterDisplayMode", {800, 600, 16, 0, 3, 0})}));
  EXPECT_EQ(saverSettings.xResolution, 800);
  EXPECT_EQ(saverSettings.yResolution, 600);
  EXPECT_EQ(saverSettings.colorDepthId, 16);
  EXPECT_EQ(only({"glViewport"}), std::vector<Call>{Call("glViewport", {0, 0, 800, 600})});
}

TEST_F(StartUp, TheSettingsFileIsReadAndNeverWrittenWhateverHappensInTheRun) {
  SaverSettings settings;
  settings.speed = 7;
  settings.passwordEnabled = 1;
  settings.setPassword("secret");
  writeSettings(settings);
  const std::string before = windows_.dir().read("Keldsavers/vortalin.ini");
  const auto stamp = std::filesystem::last_write_time(windows_.settingsFile());
  // With a password the x in pass 1 opens the prompt and does not end the run. It is not part of
  // the typed text either, because secret and the carriage return in pass 2 are accepted and end
  // the loop before its 20 passes are over.
  recording_kit::scriptLoop(20, [](int pass) {
    if (pass == 1) recording_kit::deliver(recording_kit::keyDown('x'));
    if (pass == 2)
      for (char c : std::string("secret\r")) recording_kit::deliver(recording_kit::keyDown(std::uint8_t(c)));
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(recording_kit::loopEndedByRequest());
  EXPECT_EQ(saverSettings.speed, 7);
  EXPECT_EQ(windows_.dir().read("Keldsavers/vortalin.ini"), before);
  // Equal bytes alone would also pass if the file were rewritten with the same content; the
  // unchanged write time speaks against that.
  EXPECT_EQ(std::filesystem::last_write_time(windows_.settingsFile()), stamp);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(windows_.dir().file("Keldsavers"))) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

// The defaults come before the file: what a test set beforehand is gone,
// and a file that gives nothing leaves the defaults.
TEST_F(StartUp, AMissingDamagedOrShortSettingsFileLeavesTheDefaults) {
  // The explicit length of 6 keeps the two zero bytes at the end, which a plain C string would
  // lose.
  const std::vector<std::string> files = {std::string("not a settings file at all, just text"), std::string(),
                                          std::string("\xcd\xcc\x8c\x3f\x00\x00", 6)};
  // Runs one round more than there are files: round 0 has none, and round i uses files[i - 1].
  for (std::size_t i = 0; i <= files.size(); ++i) {
    SCOPED_TRACE(i);
    // First with no file at all, then with each of the files.
    if (i > 0) windows_.dir().write("Keldsavers/vortalin.ini", files[i - 1]);
    recording_kit::reset();
    resetSaverStatics();
    // Values that would show if they survived: mode 54 would look up 800 x 600, and transparency
    // would call glBlendFunc.
    saverSettings.modeNumber = 54;
    saverSettings.transparency = 1;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(only({"lookupFrameworkMode"}), std::vector<Call>{Call("lookupFrameworkMode", {640, 480, 16})});
    EXPECT_EQ(recording_gl::countOf("glBlendFunc"), 0);
    if (i > 0) {
      EXPECT_EQ(windows_.dir().read("Keldsavers/vortalin.ini"), files[i - 1]);
    }
  }
}

// The teardown does not change back, so the fonts folder is still current after the run; the
// fixture's base gives the old directory back.
TEST_F(StartUp, TheWindowsDirectoryBecomesCurrentAndTheSceneMovesOnIntoItsFonts) {
  run();
  EXPECT_STREQ(windowsDirectory, windows_.dir().path().c_str());
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(windows_.dir().file("fonts")));
}

// Uses /c because a saver run would draw numbers for its objects and stars after seeding, and the
// first draws could no longer be compared. The seed 12345 makes the test fail if saverMain does
// not seed at all.
TEST_F(SaverTest, TheRandomGeneratorIsSeededWithTheTimeInSeconds) {
  WindowsDir windows;
  headless::setCommandLine({"vortalin.scr", "/c"});
  seedRandom(12345);
  const auto before = static_cast<std::uint32_t>(std::time(nullptr));
  saverMain(nullptr, nullptr, nullptr, 0);
  const auto after = static_cast<std::uint32_t>(std::time(nullptr));
  const int drawn[3] = {drawRandom(), drawRandom(), drawRandom()};
  bool matched = false;
  // The second may change during the call, so each one from before to after is tried as a seed.
  // Three draws in a row make a chance match unlikely.
  for (std::uint32_t t = before; t <= after && !matched; ++t) {
    seedRandom(t);
    const int expected[3] = {drawRandom(), drawRandom(), drawRandom()};
    matched = std::equal(drawn, drawn + 3, expected);
  }
  EXPECT_TRUE(matched);
}

// ------------------------------------------------------------ fatal paths

using StartUpDeathTest = StartUp;

// These patterns are anchored at the end of the output, so the exit has to be the last thing
// recorded. No attach call can follow the failed initFramework, and the kit's own result text is
// what reaches exitWithError.
TEST_F(StartUpDeathTest, NoFrameworkEndsWith255AndTheKitsTextBeforeAnyHandlerIsAttached) {
  recording_kit::answers().initFrameworkFails = true;
  EXPECT_EXIT(run(), testing::ExitedWithCode(255),
              "initFramework\\(\"Vortaline\"\\)\ntakeResultCode\\(\\)\ndescribeResult\\(7\\)\n"
              "exitWithError\\(\"kit result 7\"\\)\n$");
}

TEST_F(StartUpDeathTest, AModeNoDriverOffersNeverReachesTheModeSet) {
  recording_kit::answers().modeOffered = false;
  EXPECT_EXIT(run(), testing::ExitedWithCode(255),
              "lookupFrameworkMode\\(640, 480, 16\\)\ntakeResultCode\\(\\)\ndescribeResult\\(4\\)\n"
              "exitWithError\\(\"kit result 4\"\\)\n$");
}

TEST_F(StartUpDeathTest, AModeNumberOutsideTheTableKeepsTheResolutionAndIsFatal) {
  SaverSettings settings;
  settings.modeNumber = 86;
  writeSettings(settings);
  recording_kit::answers().modeOffered = false;  // nothing offers a depth of 154
  EXPECT_EXIT(run(), testing::ExitedWithCode(255),
              "lookupFrameworkMode\\(640, 480, 154\\)\ntakeResultCode\\(\\)\ndescribeResult\\(4\\)\n"
              "exitWithError\\(\"kit result 4\"\\)\n$");
}

// The mode is found but cannot be entered, and the exit follows directly, so setupGLContext is not
// reached.
TEST_F(StartUpDeathTest, AFailedModeSetEndsWith255BeforeTheScene) {
  recording_kit::answers().enterDisplayMode = 0;
  EXPECT_EXIT(run(), testing::ExitedWithCode(255),
              "enterDisplayMode\\(640, 480, 16, 0, 3, 0\\)\ntakeResultCode\\(\\)\ndescribeResult\\(7\\)\n"
              "exitWithError\\(\"kit result 7\"\\)\n$");
}

}  // namespace
}  // namespace saver_program_test
