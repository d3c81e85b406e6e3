// The password prompt's drawing at both sizes, and its timeout.
#include <ostream>
#include <array>
#include <cstdio>

#include "saver_program_support.h"

namespace saver_program_test {
namespace {

using recording_gl::sameCalls;

// Calls drawPasswordPrompt and compares the recorded kit calls and the saver's globals with worked
// values. The fixture sets up a context, a loaded picture and the PromptShown state, then empties
// the record so that the picture read does not show up in a test. Resolution, typed text and timer
// reach the drawing through globals, so a test sets them before it draws. The last test goes
// through initScene and drawFrame instead, to meet the timer restart.
class Prompt : public SaverTest {
 protected:
  Prompt() {
    frameworkContext = recording_kit::context();
    promptPicture = readBitmapFile("Keldsavers\\pass.pag", 1);
    recording_gl::clearCalls();
    SaverState = PromptShown;
  }
  // Runs before the base destructor sets promptPicture to null, so the pointer still names the
  // loaded picture here.
  ~Prompt() override { freeBitmap(promptPicture); }

  // The length comes from the whole text and not from what was copied, so the text has to fit
  // typedPassword with its closing zero.
  static void typed(const std::string& text) {
    std::snprintf(typedPassword, sizeof typedPassword, "%s", text.c_str());
    typedLength = static_cast<std::int32_t>(text.size());
  }
  static void resolution(std::int32_t x, std::int32_t y) {
    saverSettings.xResolution = x;
    saverSettings.yResolution = y;
  }
  static std::vector<Call> dots() { return only({"drawFilledEllipse"}); }
};

struct GeometryCase {
  std::int32_t width;
  std::int32_t height;
  std::int32_t left, top;        // the picture's top-left corner
  std::int32_t firstX, dotY, s;  // the first dot
};

void PrintTo(const GeometryCase& c, std::ostream* out) { *out << c.width << " x " << c.height; }

class PromptGeometryAt : public Prompt, public testing::WithParamInterface<GeometryCase> {};

// The whole record is compared, so an extra call fails too; the timer is Idle after the reset,
// hence no timer read in the list. The fixture loads pass.pag for both sizes, as the scale s
// follows from the resolution.
TEST_P(PromptGeometryAt, CentresThePictureAndRowsTheDotsBelowTheMiddle) {
  const GeometryCase& g = GetParam();
  resolution(g.width, g.height);
  typed("abc");
  drawPasswordPrompt(frameworkContext);
  const std::int32_t s = g.s;
  EXPECT_TRUE(sameCalls(recording_gl::calls(),
                        {Call("drawBitmap", {double(g.left), double(g.top), 0}, "Keldsavers\\pass.pag"),
                         Call("setDrawColor", {0, 0, 0}),
                         Call("drawFilledEllipse", {double(g.firstX), double(g.dotY), double(s), double(s)}),
                         Call("drawFilledEllipse", {double(g.firstX + 4 * s), double(g.dotY), double(s), double(s)}),
                         Call("drawFilledEllipse",
                              {double(g.firstX + 8 * s), double(g.dotY), double(s), double(s)})}));
  EXPECT_EQ(g.firstX - g.left, 8 * s);
  EXPECT_TRUE(recording_gl::errors().empty());
}

// Half the screen, rounded down, less 92 and 18 gives the corner at s = 1, less 185 and 36 at s =
// 2; the dots sit s below the middle. So 641 x 481 gives 320 - 185 = 135, 240 - 36 = 204 and 240 +
// 2 = 242.
INSTANTIATE_TEST_SUITE_P(SaverProgram, PromptGeometryAt,
                         testing::Values(GeometryCase{640, 480, 228, 222, 236, 241, 1},
                                         GeometryCase{800, 600, 215, 264, 231, 302, 2},
                                         GeometryCase{1280, 480, 548, 222, 556, 241, 1},
                                         GeometryCase{641, 481, 135, 204, 151, 242, 2},
                                         GeometryCase{1024, 768, 327, 348, 343, 386, 2}));

// The first centre lies 8s from the edge and the next ones 4s apart, so the 43rd is at 8s + 42 *
// 4s = 176s: x = 404 at 640 x 480.
TEST_F(Prompt, FortyThreeDotsEndWithTheLastCentre176sRightOfThePicturesEdge) {
  for (auto [x, y, left, s] : {std::array<int, 4>{640, 480, 228, 1}, std::array<int, 4>{800, 600, 215, 2}}) {
    recording_gl::clearCalls();
    resolution(x, y);
    typed(std::string(43, '*'));
    drawPasswordPrompt(frameworkContext);
    const std::vector<Call> d = dots();
    ASSERT_EQ(d.size(), 43u);
    EXPECT_EQ(d.back().args[0], left + 176 * s);
    EXPECT_EQ(d.front().args[0], left + 8 * s);
  }
}

TEST_F(Prompt, NothingTypedDrawsThePictureAlone) {
  resolution(640, 480);
  drawPasswordPrompt(frameworkContext);
  EXPECT_TRUE(dots().empty());
  EXPECT_EQ(recording_gl::countOf("drawBitmap"), 1);
}

TEST_F(Prompt, ARestartTakesTheTimeAndCountsFromThere) {
  promptTimer.state = Restart;
  recording_kit::setTimer(1234567);
  drawPasswordPrompt(frameworkContext);
  EXPECT_EQ(promptTimer.state, Counting);
  EXPECT_EQ(promptTimer.startTime, 1234567u);
  EXPECT_EQ(SaverState, PromptShown);
}

struct TimeoutCase {
  std::uint32_t start;
  std::uint32_t now;
  bool closes;
};

void PrintTo(const TimeoutCase& c, std::ostream* out) { *out << "from " << c.start << " to " << c.now; }

class Timeout : public Prompt, public testing::WithParamInterface<TimeoutCase> {};

TEST_P(Timeout, ClosesThePromptAndClearsTheTextAfterTwentySecondsCountedUnsigned) {
  typed("abc");
  promptTimer = PromptTimer{Counting, GetParam().start};
  recording_kit::setTimer(GetParam().now);
  drawPasswordPrompt(frameworkContext);
  if (GetParam().closes) {
    EXPECT_EQ(SaverState, Running);
    EXPECT_EQ(promptTimer.state, Idle);
    EXPECT_EQ(promptTimer.startTime, GetParam().now);
    EXPECT_EQ(typedLength, 0);
    EXPECT_STREQ(typedPassword, "");
  } else {
    EXPECT_EQ(SaverState, PromptShown);
    EXPECT_EQ(promptTimer.state, Counting);
    EXPECT_EQ(promptTimer.startTime, GetParam().start);
    EXPECT_STREQ(typedPassword, "abc");
  }
  // The dots of this pass are drawn before the timeout is looked at.
  EXPECT_EQ(dots().size(), 3u);
}

// Closing needs a difference above 20000000: 20001000 - 1000 is exactly that and stays open. From
// 499000000 to 10 the unsigned difference wraps to 3795967306 and closes; from 0xFFFFFFF0 to 100
// it is just 116.
INSTANTIATE_TEST_SUITE_P(SaverProgram, Timeout,
                         testing::Values(TimeoutCase{1000, 1000, false}, TimeoutCase{1000, 20001000, false},
                                         TimeoutCase{1000, 20001001, true}, TimeoutCase{0, 499999999, true},
                                         // The timer restarted at 500 s under a counting timeout.
                                         TimeoutCase{499000000, 10, true}, TimeoutCase{499999999, 0, true},
                                         TimeoutCase{0xFFFFFFF0u, 100, false}));

// Counted from 0, this timer value would be far past the limit, so a prompt still open shows that
// Idle skips the check.
TEST_F(Prompt, AnIdleTimeoutReadsNoTimerAndNeverCloses) {
  promptTimer = PromptTimer{Idle, 0};
  recording_kit::setTimer(0xFFFFFFFFu);
  drawPasswordPrompt(frameworkContext);
  EXPECT_EQ(recording_gl::countOf("readIntervalTimer"), 0);
  EXPECT_EQ(SaverState, PromptShown);
}

// Through the frame loop: the timer restart at 500 s ends a counting timeout at once.
TEST_F(Prompt, TheTimerRestartInTheFrameLoopClosesACountingPromptOnTheSamePass) {
  TempDir dir;
  ScopedCurrentDir current(dir.path());
  saverSettings.passwordEnabled = 1;
  // With the password flag at 1 initScene loads a picture of its own into promptPicture, so the
  // fixture's one is freed first; the destructor then frees the new one.
  freeBitmap(promptPicture);
  initScene();
  SaverState = PromptShown;
  typed("abc");
  // Just 5 s have been counted here, well under the limit, so it is the wrapped difference after
  // the restart that closes the prompt.
  promptTimer = PromptTimer{Counting, kTimerRestartMicros - 5000000};
  recording_kit::setTimer(kTimerRestartMicros + 1);
  drawFrame();
  EXPECT_EQ(SaverState, Running);
  EXPECT_EQ(typedLength, 0);
}

}  // namespace
}  // namespace saver_program_test
