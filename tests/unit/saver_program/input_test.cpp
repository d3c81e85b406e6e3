// The input handlers: every transition of the run state, the typing rules at
// the prompt, the mouse's dead zone, and the focus handler.
#include <cstdlib>
#include <iostream>
#include <map>
#include <ostream>

#include "saver_program_support.h"

namespace saver_program_test {
namespace {

using recording_kit::deliver;
using recording_kit::keyDown;
using recording_kit::keyRepeat;
using recording_kit::mouseDown;
using recording_kit::mouseMove;

// Hashing is slow on purpose; the tests share one stored form per text.
const std::string& storedFormOf(const char* text) {
  // Lives for the whole test process. A map keeps its elements in place when others are added, so
  // the references returned earlier stay valid.
  static std::map<std::string, std::string> forms;
  auto found = forms.find(text);
  if (found != forms.end()) return found->second;
  // A separate object does the hashing, so filling the cache leaves the program's own settings
  // alone.
  SaverSettings settings;
  settings.setPassword(text);
  return forms[text] = settings.passwordDigest;
}

// Connects the program's handlers to the kit, so each test sends events as the framework would and
// then reads SaverState, the typed text and promptTimer.
class Input : public SaverTest {
 protected:
  Input() {
    attachKeyDownHandler(onKey);
    // Presses and repeats share one handler, so a held key follows the same rules as separate
    // presses.
    attachKeyRepeatHandler(onKey);
    attachMouseDownHandler(onMouseDown);
    attachMouseMoveHandler(onMouseMove);
    attachSuspendHandler(onSuspend);
    // Tests that expect no calls at all must not see the ones made while attaching.
    recording_gl::clearCalls();
  }
  // Sets the flag and the stored form together, as most prompt tests need both. The form is copied
  // from the cache instead of being hashed again.
  static void withPassword(const char* text) {
    saverSettings.passwordEnabled = 1;
    saverSettings.passwordDigest = storedFormOf(text);
  }
  // Sends one key press per character, control characters included: "\r" at the end of a text
  // presses Enter.
  static void type(const std::string& text) {
    for (char c : text) deliver(keyDown(static_cast<std::uint8_t>(c)));
  }
};

// The inputs that can wake the saver. FarMove means a move beyond the dead zone around the
// recorded origin.
enum class Event { KeyDown, KeyRepeat, MouseDown, FarMove };

// One step of the run state. No row sends a key from the prompt or after an exit request, since
// keys type there instead of waking; other tests cover that.
struct TransitionCase {
  std::int32_t from;
  std::int16_t passwordFlag;
  Event event;
  std::int32_t to;
};

void PrintTo(const TransitionCase& c, std::ostream* out) {
  *out << "from " << c.from << " flag " << c.passwordFlag << " event " << static_cast<int>(c.event);
}

class WakeUp : public Input, public testing::WithParamInterface<TransitionCase> {};

// The key that wakes the saver is never typed; a click or a far move wakes
// it in every state; each restarts the prompt's timeout.
TEST_P(WakeUp, TakesTheStateThePasswordFlagLeadsTo) {
  saverSettings.passwordEnabled = GetParam().passwordFlag;
  SaverState = GetParam().from;
  // With an origin already recorded, the move to 105 counts as 5 pixels and wakes the saver; as a
  // first move it would only record the origin.
  mouseOriginX = 100;
  mouseOriginY = 100;
  switch (GetParam().event) {
    case Event::KeyDown: deliver(keyDown('k')); break;
    case Event::KeyRepeat: deliver(keyRepeat('k')); break;
    case Event::MouseDown: deliver(mouseDown(2)); break;
    case Event::FarMove: deliver(mouseMove(105, 100)); break;
  }
  EXPECT_EQ(SaverState, GetParam().to);
  EXPECT_EQ(promptTimer.state, Restart);
  // Checked only from Running, where the key must wake the saver without being typed.
  if (GetParam().from == Running) {
    EXPECT_EQ(typedLength, 0);
  }
  // Handlers only change state; drawing and the loop's end are left to the passes that follow.
  EXPECT_TRUE(recording_gl::calls().empty());
}

// Copies of the states in SaverState's own type. They keep the rows short and give a braced list
// of states a single type to loop over.
constexpr std::int32_t kPrompt = PromptShown;
constexpr std::int32_t kExit = ExitRequested;
constexpr std::int32_t kRun = Running;

// A click or far move after an exit request brings the prompt back while the flag is 1, so the
// request is not final until a logic pass acts on it.
INSTANTIATE_TEST_SUITE_P(
    SaverProgram, WakeUp,
    testing::Values(
        TransitionCase{kRun, 1, Event::KeyDown, kPrompt}, TransitionCase{kRun, 0, Event::KeyDown, kExit},
        TransitionCase{kRun, 1, Event::KeyRepeat, kPrompt}, TransitionCase{kRun, 0, Event::KeyRepeat, kExit},
        TransitionCase{kRun, 1, Event::MouseDown, kPrompt}, TransitionCase{kRun, 0, Event::MouseDown, kExit},
        TransitionCase{kPrompt, 1, Event::MouseDown, kPrompt}, TransitionCase{kExit, 1, Event::MouseDown, kPrompt},
        TransitionCase{kPrompt, 0, Event::MouseDown, kExit}, TransitionCase{kRun, 1, Event::FarMove, kPrompt},
        TransitionCase{kRun, 0, Event::FarMove, kExit}, TransitionCase{kExit, 1, Event::FarMove, kPrompt},
        TransitionCase{kPrompt, 1, Event::FarMove, kPrompt},
        // A flag of neither 0 nor 1 counts as no password: input still ends the saver.
        TransitionCase{kRun, 2, Event::KeyDown, kExit}, TransitionCase{kRun, -1, Event::KeyDown, kExit},
        TransitionCase{kRun, 32767, Event::MouseDown, kExit}, TransitionCase{kRun, -32768, Event::FarMove, kExit}));

TEST_F(Input, KeysWithoutACharacterWakeTheSaverToo) {
  // Code 0 is not typed at the prompt, yet from Running it counts as input like any other key.
  deliver(keyDown(0));
  EXPECT_EQ(SaverState, ExitRequested);
}

TEST_F(Input, TheFirstMoveOnlyRecordsTheOrigin) {
  deliver(mouseMove(300, 200));
  EXPECT_EQ(SaverState, Running);
  EXPECT_EQ(mouseOriginX, 300);
  EXPECT_EQ(mouseOriginY, 200);
  // The timer stays idle, so the first move does not count as input at all.
  EXPECT_EQ(promptTimer.state, Idle);
}

// Where the second move goes, after the first has set the origin to 300, 200.
struct MoveCase {
  std::int32_t x;
  std::int32_t y;
  bool wakes;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << "to " << c.x << ", " << c.y; }

class DeadZone : public Input, public testing::WithParamInterface<MoveCase> {};

// Each axis is measured by itself: 296, 204 is 4 away on both and stays quiet, while 305, 200 is 5
// away on one and wakes the saver.
TEST_P(DeadZone, AMoveWakesTheSaverOnlyBeyondFourPixelsOnEitherAxis) {
  deliver(mouseMove(300, 200));
  deliver(mouseMove(GetParam().x, GetParam().y));
  EXPECT_EQ(SaverState, GetParam().wakes ? ExitRequested : Running);
}

INSTANTIATE_TEST_SUITE_P(SaverProgram, DeadZone,
                         testing::Values(MoveCase{304, 200, false}, MoveCase{296, 204, false},
                                         MoveCase{304, 196, false}, MoveCase{300, 200, false},
                                         MoveCase{305, 200, true}, MoveCase{295, 200, true},
                                         MoveCase{300, 205, true}, MoveCase{300, 195, true},
                                         MoveCase{0, 0, true}));

TEST_F(Input, AMouseGoingBackAndForthWithinTheDeadZoneNeverEndsTheSaver) {
  deliver(mouseMove(300, 200));
  // i % 9 runs from 0 to 8, so x stays within 296 to 304 and y within 196 to 204. The step from 8
  // back to 0 jumps 8 pixels on both axes, which is still quiet because distance is taken from the
  // origin and not from the last position.
  for (int i = 0; i < 100; ++i) deliver(mouseMove(300 + (i % 9) - 4, 200 - (i % 9) + 4));
  EXPECT_EQ(SaverState, Running);
}

TEST_F(Input, TheOriginNeverMovesSoARestingMouseFarFromItShowsThePromptAgain) {
  withPassword("pw");
  deliver(mouseMove(300, 200));
  deliver(mouseMove(310, 200));
  EXPECT_EQ(SaverState, PromptShown);
  SaverState = Running;  // the prompt closed
  // One pixel from the last position but 11 from the origin, so it wakes the saver again.
  deliver(mouseMove(311, 200));
  EXPECT_EQ(SaverState, PromptShown);
  EXPECT_EQ(mouseOriginX, 300);
}

TEST_F(Input, AtThePromptCharactersAreTypedAndTheWakingKeyIsNot) {
  withPassword("pw");
  // The x only opens the prompt; a and b are typed.
  type("xab");
  EXPECT_STREQ(typedPassword, "ab");
  EXPECT_EQ(typedLength, 2);
  EXPECT_EQ(SaverState, PromptShown);
}

TEST_F(Input, AHeldKeyTypesThroughItsRepeats) {
  withPassword("pw");
  deliver(keyDown('x'));
  deliver(keyDown('z'));
  // The x wakes the saver, the press of z types one and the four repeats type four more.
  for (int i = 0; i < 4; ++i) deliver(keyRepeat('z'));
  EXPECT_STREQ(typedPassword, "zzzzz");
}

// A whole message value, so that bits above the character's byte can be set as well.
struct CodeCase {
  std::uint32_t message;
  bool typed;
};

void PrintTo(const CodeCase& c, std::ostream* out) { *out << "message " << c.message; }

class CharacterCode : public Input, public testing::WithParamInterface<CodeCase> {};

// Codes 31 to 126 are typed, from the message's low byte alone.
TEST_P(CharacterCode, IsTypedOnlyFrom31To126) {
  withPassword("pw");
  SaverState = PromptShown;
  InputEvent e = keyDown(0);
  // Written directly because keyDown() takes only one byte. 0x1E61 has the low byte 0x61 and types
  // an a; 0x1C00 has the low byte 0 and types nothing.
  e.message = GetParam().message;
  deliver(e);
  EXPECT_EQ(typedLength, GetParam().typed ? 1 : 0);
  if (GetParam().typed) {
    EXPECT_EQ(static_cast<std::uint8_t>(typedPassword[0]), GetParam().message & 0xFF);
  }
  // A code that is not typed leaves the prompt open too.
  EXPECT_EQ(SaverState, PromptShown);
}

INSTANTIATE_TEST_SUITE_P(SaverProgram, CharacterCode,
                         testing::Values(CodeCase{31, true}, CodeCase{32, true}, CodeCase{'A', true},
                                         CodeCase{126, true}, CodeCase{0x1E61, true}, CodeCase{0, false},
                                         CodeCase{9, false}, CodeCase{27, false}, CodeCase{30, false},
                                         CodeCase{127, false}, CodeCase{128, false}, CodeCase{255, false},
                                         CodeCase{0x1C00, false}));

TEST_F(Input, The44thCharacterIsIgnored) {
  withPassword("pw");
  SaverState = PromptShown;
  type(std::string(43, 'q'));
  EXPECT_EQ(typedLength, 43);
  type("r");
  EXPECT_EQ(typedLength, 43);
  EXPECT_EQ(std::string(typedPassword), std::string(43, 'q'));
  // Room again after a Backspace.
  deliver(keyDown(8));
  // The Backspace leaves 42 characters, so r takes the 43rd place and s is ignored again.
  type("rs");
  EXPECT_EQ(std::string(typedPassword), std::string(42, 'q') + "r");
}

TEST_F(Input, BackspaceTakesOneBackAndNeverBelowEmpty) {
  withPassword("pw");
  SaverState = PromptShown;
  type("ab");
  deliver(keyDown(8));
  EXPECT_STREQ(typedPassword, "a");
  deliver(keyDown(8));
  // There is nothing left to take back here. The c typed afterwards lands at the start of the
  // text, which shows that the length did not fall below 0.
  deliver(keyDown(8));
  EXPECT_STREQ(typedPassword, "");
  EXPECT_EQ(typedLength, 0);
  type("c");
  EXPECT_STREQ(typedPassword, "c");
  EXPECT_EQ(SaverState, PromptShown);
}

TEST_F(Input, EnterWithTheRightPasswordEndsTheSaverAndKeepsTheText) {
  withPassword("Open Sesame");
  SaverState = PromptShown;
  type("Open Sesame\r");
  EXPECT_EQ(SaverState, ExitRequested);
  // Only a failed test clears the text; after the right password it stays for any further Enter in
  // the same pass.
  EXPECT_STREQ(typedPassword, "Open Sesame");
  EXPECT_EQ(promptTimer.state, Restart);
}

TEST_F(Input, EnterWithAWrongPasswordClosesThePromptAndTheNextInputShowsItEmpty) {
  withPassword("Open Sesame");
  SaverState = PromptShown;
  // Differs from the stored password only in case, which is enough to fail.
  type("open sesame\r");
  EXPECT_EQ(SaverState, Running);
  EXPECT_EQ(typedLength, 0);
  EXPECT_STREQ(typedPassword, "");
  // This key reopens the prompt and is not typed, so the text begins empty.
  deliver(keyDown('O'));
  EXPECT_EQ(SaverState, PromptShown);
  EXPECT_EQ(typedLength, 0);
}

// Enter tests the text in ExitRequested too: the same pass can still undo it.
TEST_F(Input, EnterAfterTheRightEnterInTheSamePassTestsAgain) {
  withPassword("pw");
  SaverState = PromptShown;
  type("pw\r");
  // The text kept from the first Enter grows to "pwx", fails the test and takes the exit request
  // back.
  type("x\r");
  EXPECT_EQ(SaverState, Running);
  EXPECT_EQ(typedLength, 0);
}

// Once the right Enter asked for the end, the rest of the pass still types:
// characters and Backspace edit the text, and Enter tests it again.
TEST_F(Input, InExitRequestedTypingGoesOnAndTheRightEnterKeepsTheEnd) {
  withPassword("pw");
  SaverState = ExitRequested;
  type("p");
  EXPECT_EQ(SaverState, ExitRequested);
  // The text is now "pwx"; the Backspace below makes it "pw", which the Enter then accepts.
  type("wx");
  deliver(keyDown(8));
  EXPECT_STREQ(typedPassword, "pw");
  EXPECT_EQ(SaverState, ExitRequested);
  type("\r");
  EXPECT_EQ(SaverState, ExitRequested);
  EXPECT_STREQ(typedPassword, "pw");
}

TEST_F(Input, AClickAfterTheRightEnterInTheSamePassShowsThePromptAgainWithTheText) {
  withPassword("pw");
  SaverState = PromptShown;
  type("pw\r");
  // The click takes back the exit request but leaves the text, so "pw" is still there at the
  // prompt.
  deliver(mouseDown());
  EXPECT_EQ(SaverState, PromptShown);
  EXPECT_STREQ(typedPassword, "pw");
}

TEST_F(Input, WithAnEmptyStoredPasswordEnterOnNothingTypedEndsTheSaver) {
  saverSettings.passwordEnabled = 1;
  saverSettings.passwordDigest.clear();
  // Only opens the prompt. The Enter that follows tests an empty text, which matches an empty
  // stored form.
  deliver(keyDown('x'));
  EXPECT_EQ(SaverState, PromptShown);
  deliver(keyDown('\r'));
  EXPECT_EQ(SaverState, ExitRequested);
}

TEST_F(Input, EveryKeyRestartsTheTimeoutInEveryState) {
  withPassword("pw");
  for (std::int32_t state : {kRun, kPrompt, kExit}) {
    // A typed character, Backspace, and two codes that type nothing: the restart does not depend
    // on what the key does.
    for (std::uint8_t code : {std::uint8_t('a'), std::uint8_t(8), std::uint8_t(0), std::uint8_t(200)}) {
      SaverState = state;
      // Set before each key, so the Restart found afterwards can only come from that key.
      promptTimer.state = Counting;
      deliver(keyDown(code));
      EXPECT_EQ(promptTimer.state, Restart);
    }
  }
}

TEST_F(Input, TheTextSurvivesAReturnToThePromptByClickOrMove) {
  withPassword("pw");
  // Records the origin early. Without it the move to 50, 50 would be the first one and would not
  // wake the saver.
  deliver(mouseMove(10, 10));
  deliver(keyDown('x'));
  type("ab");
  SaverState = Running;  // as if the prompt went away by other means
  deliver(mouseDown());
  EXPECT_STREQ(typedPassword, "ab");
  SaverState = Running;
  deliver(mouseMove(50, 50));
  EXPECT_STREQ(typedPassword, "ab");
}

// ------------------------------------------------------------ focus

struct SuspendCase {
  std::int16_t passwordFlag;
  SuspendReason reason;
};

void PrintTo(const SuspendCase& c, std::ostream* out) {
  *out << "flag " << c.passwordFlag << (c.reason == Deactivating ? " losing" : " regaining");
}

class Focus : public Input, public testing::WithParamInterface<SuspendCase> {};

// Losing the focus with the flag at 1 and regaining it with any flag tried here both answer
// StayActive. The state starts at PromptShown, so a reset to Running would be noticed.
TEST_P(Focus, WithAPasswordOrOnReturnStaysActiveAndChangesNothing) {
  saverSettings.passwordEnabled = GetParam().passwordFlag;
  SaverState = PromptShown;
  EXPECT_EQ(recording_kit::suspend(GetParam().reason), StayActive);
  EXPECT_EQ(SaverState, PromptShown);
  EXPECT_TRUE(recording_gl::calls().empty());
}

INSTANTIATE_TEST_SUITE_P(SaverProgram, Focus,
                         testing::Values(SuspendCase{1, Deactivating}, SuspendCase{1, Reactivated},
                                         SuspendCase{0, Reactivated}, SuspendCase{2, Reactivated}));

// Runs in the death test's child process while it exits. Its memory is lost to the parent, so the
// calls and the state are written to stderr, where the expected pattern can be matched.
void reportAtExit() {
  for (const Call& call : recording_gl::calls()) std::cerr << call << "\n";
  std::cerr << "SaverState " << SaverState << "\n";
}

using FocusDeathTest = Input;

// Without a password the process ends at once with 0, the timer stopped and
// the loop asked to end; nothing of the teardown runs.
TEST_F(FocusDeathTest, LosingItWithoutAPasswordEndsTheProcessWith0) {
  // 2 and -1 behave like 0: here too only a flag of exactly 1 counts as a password.
  for (std::int16_t flag : {std::int16_t(0), std::int16_t(2), std::int16_t(-1)}) {
    saverSettings.passwordEnabled = flag;
    // The pattern is anchored at both ends, so any further call before the exit would fail it. As
    // atexit functions run only on a normal exit, the output also shows that the process ended
    // that way. Each flag gets its own child, so the registrations do not add up.
    EXPECT_EXIT(
        {
          std::atexit(reportAtExit);
          recording_kit::suspend(Deactivating);
        },
        testing::ExitedWithCode(0), "^stopIntervalTimer\\(\\)\nrequestLoopExit\\(\\)\nSaverState 0\n$")
        << flag;
  }
}

}  // namespace
}  // namespace saver_program_test
