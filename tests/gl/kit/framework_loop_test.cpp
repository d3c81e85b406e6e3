#include <gtest/gtest.h>
#include <kit.h>

#include <csignal>
#include <string>
#include <vector>

#include "kit_display.h"

namespace {

std::vector<std::string> journal;
int pass = 0;
int lastPass = 3;
SuspendAnswer answer = WaitWhileInactive;

void record(const std::string& what) { journal.push_back(what); }

void onEvent(InputEvent* e) {
  std::string kind = e->code == kEventKeyDown     ? "key "
                     : e->code == kEventKeyRepeat ? "repeat "
                     : e->code == kEventKeyUp     ? "up "
                     : e->code == kEventMouseDown ? "down "
                     : e->code == kEventMouseUp   ? "release "
                                                  : "move ";
  if (e->code & (kEventKeyDown | kEventKeyRepeat | kEventKeyUp))
    record(kind + std::to_string(e->message & 0xFF));
  else
    record(kind + std::to_string(e->x) + "," + std::to_string(e->y) + " b" + std::to_string(e->message));
}

void onDraw() { record("draw"); }

SuspendAnswer onSuspend(DrawContext* dc, SuspendReason reason) {
  record(std::string(reason == Deactivating ? "deactivating" : "reactivated") + (dc != nullptr ? "" : " without context"));
  return answer;
}

// Scripted per pass number: what each pass's logic handler pushes for the next.
void (*script)(int pass) = nullptr;

void onLogic() {
  ++pass;
  record("logic " + std::to_string(pass));
  if (script != nullptr) script(pass);
  if (pass >= lastPass) requestLoopExit();
}

class FrameworkLoop : public KitDisplay {
 protected:
  void SetUp() override {
    KitDisplay::SetUp();
    journal.clear();
    pass = 0;
    lastPass = 3;
    answer = WaitWhileInactive;
    script = nullptr;
    attachLogicHandler(onLogic);
    attachDrawHandler(onDraw);
    attachKeyDownHandler(onEvent);
    attachKeyRepeatHandler(onEvent);
    attachKeyUpHandler(onEvent);
    attachMouseDownHandler(onEvent);
    attachMouseUpHandler(onEvent);
    attachMouseMoveHandler(onEvent);
    attachSuspendHandler(onSuspend);
  }
};

TEST_F(FrameworkLoop, EachPassHandsOnItsEventsThenLogicThenDraw) {
  pushKeyDown(SDLK_a, "a");
  pushMouseMove(10, 20);
  pushMouseButton(true, SDL_BUTTON_LEFT, 11, 21);
  script = [](int p) {
    if (p == 1) pushKeyUp(SDLK_a);
  };
  lastPass = 2;
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"key 97", "move 10,20 b0", "down 11,21 b1", "logic 1", "draw",
                                               "up 97", "logic 2", "draw"}));
}

TEST_F(FrameworkLoop, AnExitAskedBeforeTheLoopIsClearedAndOneAskedInAPassLetsItFinish) {
  requestLoopExit();
  lastPass = 1;
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"logic 1", "draw"}));
}

TEST_F(FrameworkLoop, KeyRepeatsAndMouseReleasesArriveAsTheirOwnKinds) {
  pushKeyDown(SDLK_x, "x");
  pushKeyDown(SDLK_x, "x", true);
  pushMouseButton(false, SDL_BUTTON_RIGHT, 3, 4);
  lastPass = 1;
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"key 120", "repeat 120", "release 3,4 b2", "logic 1", "draw"}));
}

TEST_F(FrameworkLoop, EventsWithoutAHandlerAreDropped) {
  attachKeyUpHandler(nullptr);
  attachMouseUpHandler(nullptr);
  pushKeyUp(SDLK_a);
  pushMouseButton(false, SDL_BUTTON_LEFT, 1, 1);
  lastPass = 1;
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"logic 1", "draw"}));
}

TEST_F(FrameworkLoop, LosingTheFocusStopsTheDrawCallsUntilItReturns) {
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  script = [](int p) {
    if (p == 2) pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  };
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"deactivating", "logic 1", "logic 2", "reactivated", "logic 3",
                                               "draw"}));
}

TEST_F(FrameworkLoop, RunWhileInactiveKeepsTheDrawCallsGoing) {
  answer = RunWhileInactive;
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  lastPass = 2;
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"deactivating", "logic 1", "draw", "logic 2", "draw"}));
}

// Under a window manager the window may hear of a focus loss while it opens,
// before it ever had the focus; the saver must not end on that.
TEST_F(FrameworkLoop, AFocusLossBeforeTheWindowHadTheFocusIsNotReported) {
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  script = [](int p) {
    if (p == 1) pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    if (p == 2) pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  };
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"logic 1", "draw", "logic 2", "draw", "deactivating", "logic 3"}));
}

// A new mode's window has not had the focus, whatever the last one had.
TEST_F(FrameworkLoop, AModeEnteredAnewStartsWithoutTheFocus) {
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  lastPass = 1;
  runFrameworkLoop();
  ASSERT_EQ(enterDisplayMode(&context->mode, 0, 3, 0), 1);
  ASSERT_EQ(setupGLContext(kGLDoubleBuffer | kGLDepth), 1);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  journal.clear();
  pass = 0;
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"logic 1", "draw"}));
}

TEST_F(FrameworkLoop, ARepeatedFocusChangeIsReportedOnce) {
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  lastPass = 1;
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"deactivating", "logic 1"}));
}

TEST_F(FrameworkLoop, StayActiveRefusesACloseRequest) {
  answer = StayActive;
  pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  lastPass = 1;
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"deactivating", "reactivated", "logic 1", "draw"}));
}

TEST_F(FrameworkLoop, ACloseRequestTheHandlerLetsGoEndsTheLoopAfterThePass) {
  answer = WaitWhileInactive;
  pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  lastPass = 5;
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"deactivating", "logic 1"}));
}

TEST_F(FrameworkLoop, ATerminationSignalEndsTheLoop) {
  script = [](int p) {
    if (p == 1) std::raise(SIGTERM);
  };
  lastPass = 100;
  runFrameworkLoop();
  EXPECT_EQ(journal, (std::vector<std::string>{"logic 1", "draw", "logic 2", "draw"}));
}

}  // namespace
