// The frame loop over many passes: a render every speed+1 passes, one tick
// after each render, a frame presented on every pass, the timer restart and
// the prompt overlay; the loop's end at the end of the pass that asked.
#include <ostream>
#include <cstring>
#include <memory>

#include "saver/object_set.h"
#include "saver/random.h"
#include "saver_program_support.h"

namespace saver_program_test {
namespace {

using recording_gl::sameCalls;

// Runs the two handlers by hand, one pass at a time, and reads what they did from frameCounter,
// the first star's depth and the recorded calls. The tests have to call setUp() themselves, as the
// speed differs from test to test.
class FrameLoop : public SaverTest {
 protected:
  FrameLoop() : current_(dir_.path()) {}

  // The seed comes before initScene() so that every scene starts from the same random numbers; a
  // test can then build an equal copy. The calls are cleared last, so those made by the set-up are
  // not counted as part of a frame.
  void setUp(std::int16_t speed) {
    saverSettings.speed = speed;
    seedRandom(99);
    initScene();
    frameworkContext = recording_kit::context();
    recording_gl::clearCalls();
  }

  // What one pass did. A frameCounter of -1 after the draw marks a pass that rendered, and the
  // next logic pass takes it as the sign to advance.
  struct PassSeen {
    int logicSaw;  // frameCounter as onLogicPass found it
    bool advanced;
    int drawMade;  // frameCounter as drawFrame left it
    bool rendered;
    int presented;
  };

  // One pass as the framework runs it: the logic handler, then the draw handler.
  PassSeen pass() {
    PassSeen seen{};
    // The recorder keeps calls from earlier passes, so counts are taken before and compared after.
    // A glClear stands for a render, as a pass without one makes no such call.
    const int clears = recording_gl::countOf("glClear");
    const int presents = recording_gl::countOf("presentFrame");
    const float z = starField->starZ(0);
    seen.logicSaw = frameCounter;
    onLogicPass();
    seen.advanced = starField->starZ(0) != z;
    drawFrame();
    seen.drawMade = frameCounter;
    seen.rendered = recording_gl::countOf("glClear") > clears;
    seen.presented = recording_gl::countOf("presentFrame") - presents;
    return seen;
  }

  // Declared before current_, so it is built first and destroyed last: the program leaves the
  // directory before the directory goes away.
  TempDir dir_;
  ScopedCurrentDir current_;
};

// The pacing table for a speed of 2.
TEST_F(FrameLoop, AtSpeed2EveryThirdPassRendersAndTheNextPassAdvances) {
  setUp(2);
  // The count starts at the speed, so pass 1 renders at once and leaves -1. Pass 2 finds -1,
  // advances and counts to 0, pass 3 counts to 1, and pass 4 reaches 2, renders and leaves -1
  // again: one render in three passes.
  const PassSeen expected[] = {{2, false, -1, true, 1},  {-1, true, 0, false, 1}, {0, false, 1, false, 1},
                               {1, false, -1, true, 1}, {-1, true, 0, false, 1}, {0, false, 1, false, 1}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i + 1);
    const PassSeen seen = pass();
    EXPECT_EQ(seen.logicSaw, expected[i].logicSaw);
    EXPECT_EQ(seen.advanced, expected[i].advanced);
    EXPECT_EQ(seen.drawMade, expected[i].drawMade);
    EXPECT_EQ(seen.rendered, expected[i].rendered);
    EXPECT_EQ(seen.presented, 1);
  }
}

// Expected totals for a number of passes at one speed. The last field says whether the very first
// logic pass already advances, before anything was rendered.
struct SpeedCase {
  std::int16_t speed;
  int passes;
  int renders;
  int advances;
  bool tickBeforeFirstFrame;
};

void PrintTo(const SpeedCase& c, std::ostream* out) { *out << "speed " << c.speed; }

class Pacing : public FrameLoop, public testing::WithParamInterface<SpeedCase> {};

TEST_P(Pacing, RendersAdvancesAndPresentsOverManyPasses) {
  setUp(GetParam().speed);
  int renders = 0, advances = 0, presents = 0;
  // Carries the render of one pass into the next, where its tick is due.
  bool renderedBefore = false;
  for (int i = 0; i < GetParam().passes; ++i) {
    const PassSeen seen = pass();
    // A tick follows a render and only a render.
    const bool tickExpected = i == 0 ? GetParam().tickBeforeFirstFrame : renderedBefore;
    EXPECT_EQ(seen.advanced, tickExpected) << "pass " << i + 1;
    renderedBefore = seen.rendered;
    renders += seen.rendered;
    advances += seen.advanced;
    presents += seen.presented;
  }
  EXPECT_EQ(renders, GetParam().renders);
  EXPECT_EQ(advances, GetParam().advances);
  EXPECT_EQ(presents, GetParam().passes);
}

// A tick falls in the pass after its render, so a render in the last pass has none yet. At speed
// 20 passes 1, 22, 43 and 64 render, but the tick for 64 would come in pass 65, which leaves 3. At
// speed 2 the last render is in pass 28 and its tick in pass 29, so all 10 are counted. At -1 the
// count starts at -1, which gives the first pass a tick too.
INSTANTIATE_TEST_SUITE_P(SaverProgram, Pacing,
                         testing::Values(SpeedCase{-1, 30, 30, 30, true},   // below 0: every pass
                                         SpeedCase{0, 30, 30, 29, false},   // every pass, ticks from the second
                                         SpeedCase{2, 30, 10, 10, false},   // passes 1, 4, ..., 28
                                         SpeedCase{20, 64, 4, 3, false}));  // passes 1, 22, 43, 64

// The animation moves exactly one tick per rendered frame: after the passes
// the scene is where the same number of ticks takes a fresh copy.
TEST_F(FrameLoop, EachTickIsRotateAdvanceAndUpdateOnce) {
  saverSettings.rotateStars = 1;
  setUp(2);
  // Passes 1, 4, ..., 61 render; the tick of the last one is still due.
  for (int i = 0; i < 61; ++i) pass();  // 21 renders, 20 ticks

  // The copy starts from setUp()'s seed and builds objects, colors and stars in this order. Both
  // draw on one random sequence, so another order would hand the numbers to different parts and
  // the scenes would differ.
  seedRandom(99);
  auto objects = std::make_unique<ObjectSet>();
  objects->reset();
  objects->initColors();
  StarField stars(saverSettings.starCount, 2.5f);
  for (int tick = 0; tick < 20; ++tick) {
    stars.rotate(4.0f);
    stars.advance(1.0f);
    objects->update();
  }
  // Exact equality is meant, for floats too: the same steps on the same start values give the same
  // bits.
  EXPECT_EQ(starField->angle(), stars.angle());
  for (int i = 0; i < stars.count(); ++i) EXPECT_EQ(starField->starZ(i), stars.starZ(i)) << i;
  EXPECT_EQ(objectSet.emitterX, objects->emitterX);
  EXPECT_EQ(objectSet.emitterY, objects->emitterY);
  EXPECT_EQ(objectSet.endLive, objects->endLive);
  EXPECT_EQ(std::memcmp(objectSet.objectColor, objects->objectColor, sizeof objects->objectColor), 0);
  EXPECT_EQ(std::memcmp(objectSet.objectZ, objects->objectZ, sizeof objects->objectZ), 0);
}

TEST_F(FrameLoop, StarsTurnOnlyWithRotationSetTo1) {
  for (std::int16_t rotate : {std::int16_t(0), std::int16_t(2), std::int16_t(1)}) {
    // Each value begins with fresh statics, so the angle of an earlier round cannot carry over.
    resetSaverStatics();
    saverSettings.rotateStars = rotate;
    setUp(0);
    // At speed 0 the first pass renders without a tick and the second brings the first one, so an
    // angle of 4 is exactly one rotation.
    pass();
    pass();
    EXPECT_EQ(starField->angle(), rotate == 1 ? 4.0f : 0.0f) << rotate;
  }
}

TEST_F(FrameLoop, ARenderClearsLooksFromTheEyeDrawsStarsThenObjectsAndFlushes) {
  setUp(0);
  saverSettings.showLetters = 1;
  drawFrame();
  // Copied before the recorder is cleared for the second drawing below.
  const std::vector<Call> frame = recording_gl::calls();

  recording_gl::clearCalls();
  // The expected middle of the frame is recorded by drawing the same scene again. This works
  // because no tick lies between the two drawings.
  starField->draw();
  objectSet.draw();
  std::vector<Call> expected = {Call("glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}), Call("glLoadIdentity"),
                                Call("gluLookAt", {0, 0, 4, 0, 0, 0, 0, 1, 0})};
  expected.insert(expected.end(), recording_gl::calls().begin(), recording_gl::calls().end());
  expected.push_back(Call("glFlush"));
  expected.push_back(Call("readIntervalTimer"));
  expected.push_back(Call("presentFrame", {1}));
  EXPECT_TRUE(sameCalls(frame, expected));
}

TEST_F(FrameLoop, APassWithoutARenderOnlyReadsTheTimerAndPresents) {
  setUp(5);
  // The first pass renders; at speed 5 the next five do not, so the second shows a pass without a
  // render.
  pass();
  recording_gl::clearCalls();
  pass();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), {Call("readIntervalTimer"), Call("presentFrame", {1})}));
}

struct TimerCase {
  std::uint32_t reading;
  bool restarts;
};

void PrintTo(const TimerCase& c, std::ostream* out) { *out << "timer " << c.reading; }

class TimerRestart : public FrameLoop, public testing::WithParamInterface<TimerCase> {};

// The limit itself does not restart the timer, one microsecond more does. Readings from 0x80000000
// up would be negative if taken as signed and would then never restart it.
TEST_P(TimerRestart, PastFiveHundredSecondsCountedUnsigned) {
  setUp(5);
  // Gets the first render out of the way, so only the timer calls and the present remain in the
  // drawFrame() below.
  pass();
  recording_gl::clearCalls();
  recording_kit::setTimer(GetParam().reading);
  drawFrame();
  std::vector<Call> expected = {Call("readIntervalTimer")};
  if (GetParam().restarts) {
    expected.push_back(Call("stopIntervalTimer"));
    expected.push_back(Call("startIntervalTimer"));
  }
  expected.push_back(Call("presentFrame", {1}));
  EXPECT_TRUE(sameCalls(recording_gl::calls(), expected));
}

INSTANTIATE_TEST_SUITE_P(SaverProgram, TimerRestart,
                         testing::Values(TimerCase{0, false}, TimerCase{kTimerRestartMicros, false},
                                         TimerCase{kTimerRestartMicros + 1, true}, TimerCase{0x80000000u, true},
                                         TimerCase{0xFFFFFFFFu, true}));

TEST_F(FrameLoop, ThePromptIsDrawnOnEveryPassWhileShownAfterTheSceneAndBeforeThePresent) {
  saverSettings.passwordEnabled = 1;
  setUp(1);
  SaverState = PromptShown;
  for (int i = 0; i < 4; ++i) {
    recording_gl::clearCalls();
    pass();
    const std::vector<Call> calls = recording_gl::calls();
    // Asserted, as the iterator four before the end would otherwise lie outside the list. Only the
    // tail is compared, because a rendering pass has the scene's calls in front of it.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_TRUE(sameCalls(std::vector<Call>(calls.end() - 4, calls.end()),
                          {Call("readIntervalTimer"), Call("drawBitmap", {228, 222, 0}, "Keldsavers\\pass.pag"),
                           Call("setDrawColor", {0, 0, 0}), Call("presentFrame", {1})}));
    // At speed 1 every second pass renders, so the prompt is seen both with and without a fresh
    // scene under it.
    EXPECT_EQ(recording_gl::countOf("glClear"), i % 2 == 0 ? 1 : 0);
  }
  EXPECT_TRUE(recording_gl::errors().empty());
}

TEST_F(FrameLoop, NoPromptIsDrawnInAnyOtherState) {
  saverSettings.passwordEnabled = 1;
  setUp(0);
  // 2 and -2 are tried beside the named states: the prompt needs exactly PromptShown.
  for (std::int32_t state : {std::int32_t(Running), std::int32_t(ExitRequested), 2, -2}) {
    SaverState = state;
    pass();
  }
  EXPECT_EQ(recording_gl::countOf("drawBitmap"), 0);
}

TEST_F(FrameLoop, OnlyExitRequestedAsksTheLoopToEnd) {
  setUp(0);
  for (std::int32_t state : {std::int32_t(Running), std::int32_t(PromptShown), 2, -2}) {
    SaverState = state;
    onLogicPass();
  }
  // Checked after all four states, so a request from any one of them would show.
  EXPECT_EQ(recording_gl::countOf("requestLoopExit"), 0);
  SaverState = ExitRequested;
  onLogicPass();
  EXPECT_EQ(recording_gl::countOf("requestLoopExit"), 1);
}

// Through the loop: the key comes in pass 3, the logic pass of that pass
// asks for the end, and the pass's draw still runs.
TEST_F(FrameLoop, AKeyEndsTheLoopAtTheEndOfItsOwnPassWhichStillDraws) {
  setUp(0);
  // Attached before the loop starts, as the framework reaches the program only through these
  // handlers.
  attachLogicHandler(onLogicPass);
  attachDrawHandler(drawFrame);
  attachKeyDownHandler(onKey);
  initFramework("Vortaline");
  // Ten passes are the upper bound, so a loop that ignored the request would still end, and
  // loopEndedByRequest() would tell the difference.
  recording_kit::scriptLoop(10, [](int pass) {
    if (pass == 3) recording_kit::deliver(recording_kit::keyDown(' '));
  });
  runFrameworkLoop();
  EXPECT_TRUE(recording_kit::loopEndedByRequest());
  EXPECT_EQ(recording_kit::loopPasses(), 3);
  EXPECT_EQ(recording_gl::countOf("presentFrame"), 3);
  EXPECT_EQ(recording_gl::countOf("glClear"), 3);
}

}  // namespace
}  // namespace saver_program_test
