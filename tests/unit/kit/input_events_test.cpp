#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "input_events.h"

namespace {

struct KeyCase {
  const char* what;
  SDL_Keycode key;
  Uint16 mod;
  const char* text;  // the text SDL composed for the key; null when none
  bool repeat;
  uint32_t code;
  uint8_t character;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class KeyTranslation : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesTheKindAndTheCharacter) {
  const KeyCase& c = GetParam();
  SDL_Event key = {};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = c.key;
  key.key.keysym.scancode = SDL_SCANCODE_A;
  key.key.keysym.mod = c.mod;
  key.key.repeat = c.repeat ? 1 : 0;
  key.key.timestamp = 1234;
  SDL_Event text = {};
  text.type = SDL_TEXTINPUT;
  if (c.text != nullptr) std::strcpy(text.text.text, c.text);
  InputEvent out;
  bool usedNext = true;
  ASSERT_TRUE(kit::translateInput(key, c.text != nullptr ? &text : nullptr, KMOD_NONE, {640, 480, 640, 480}, &out,
                                  &usedNext));
  EXPECT_EQ(usedNext, c.text != nullptr);
  EXPECT_EQ(out.code, c.code);
  EXPECT_EQ(out.message & 0xFF, c.character);
  EXPECT_EQ((out.message >> 8) & 0xFF, static_cast<uint32_t>(SDL_SCANCODE_A));
  EXPECT_EQ(out.time, 1234u);
  EXPECT_EQ((out.modifiers & kModifierShift) != 0, (c.mod & KMOD_SHIFT) != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, KeyTranslation,
    testing::Values(KeyCase{"a letter with its text", SDLK_a, KMOD_NONE, "a", false, kEventKeyDown, 'a'},
                    KeyCase{"a capital from the layout", SDLK_a, KMOD_LSHIFT, "A", false, kEventKeyDown, 'A'},
                    KeyCase{"a letter without text, shifted", SDLK_a, KMOD_RSHIFT, nullptr, false, kEventKeyDown,
                            'A'},
                    KeyCase{"caps lock without text", SDLK_q, KMOD_CAPS, nullptr, false, kEventKeyDown, 'Q'},
                    KeyCase{"a shifted digit without text", SDLK_1, KMOD_LSHIFT, nullptr, false, kEventKeyDown, '!'},
                    KeyCase{"a layout's own character", SDLK_e, KMOD_NONE, "\xC3\xA9", false, kEventKeyDown, 0xE9},
                    KeyCase{"a character beyond Latin-1", SDLK_e, KMOD_NONE, "\xE2\x82\xAC", false, kEventKeyDown, 0},
                    KeyCase{"Ctrl with a letter", SDLK_c, KMOD_LCTRL, nullptr, false, kEventKeyDown, 3},
                    KeyCase{"Ctrl with a shifted letter", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, nullptr, false,
                            kEventKeyDown, 26},
                    KeyCase{"Ctrl with a bracket", SDLK_LEFTBRACKET, KMOD_RCTRL, nullptr, false, kEventKeyDown, 27},
                    KeyCase{"Ctrl with an underscore", SDLK_MINUS, KMOD_LCTRL | KMOD_LSHIFT, nullptr, false,
                            kEventKeyDown, 31},
                    KeyCase{"Enter", SDLK_RETURN, KMOD_NONE, nullptr, false, kEventKeyDown, 13},
                    KeyCase{"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, nullptr, false, kEventKeyDown, 13},
                    KeyCase{"Backspace", SDLK_BACKSPACE, KMOD_NONE, nullptr, false, kEventKeyDown, 8},
                    KeyCase{"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, nullptr, false, kEventKeyDown, 0},
                    KeyCase{"an arrow", SDLK_LEFT, KMOD_NONE, nullptr, false, kEventKeyDown, 0},
                    KeyCase{"a held key repeats", SDLK_x, KMOD_NONE, "x", true, kEventKeyRepeat, 'x'}));

TEST(KeyTranslation, KeyUpIsItsOwnKindAndLeavesTheTextAlone) {
  SDL_Event up = {};
  up.type = SDL_KEYUP;
  up.key.keysym.sym = SDLK_b;
  SDL_Event text = {};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "b");
  InputEvent out;
  bool usedNext = true;
  ASSERT_TRUE(kit::translateInput(up, &text, KMOD_NONE, {640, 480, 640, 480}, &out, &usedNext));
  EXPECT_FALSE(usedNext);
  EXPECT_EQ(out.code, kEventKeyUp);
  EXPECT_EQ(out.message & 0xFF, 'b');
}

TEST(KeyTranslation, TextOfAnotherEventIsNotTaken) {
  SDL_Event key = {};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_c;
  SDL_Event motion = {};
  motion.type = SDL_MOUSEMOTION;
  InputEvent out;
  bool usedNext = true;
  ASSERT_TRUE(kit::translateInput(key, &motion, KMOD_NONE, {640, 480, 640, 480}, &out, &usedNext));
  EXPECT_FALSE(usedNext);
  EXPECT_EQ(out.message & 0xFF, 'c');
}

struct MouseCase {
  const char* what;
  SDL_Event event;
  kit::EventScale scale;
  uint32_t code;
  int32_t x, y;
  uint32_t message;
  uint32_t modifiers;
};

void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.what; }

SDL_Event motion(int x, int y, Uint32 state) {
  SDL_Event e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = state;
  return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
  SDL_Event e = {};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

class MouseTranslation : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseTranslation, ReportsPixelsOfTheModeAndTheButton) {
  const MouseCase& c = GetParam();
  InputEvent out;
  bool usedNext = true;
  ASSERT_TRUE(kit::translateInput(c.event, nullptr, KMOD_NONE, c.scale, &out, &usedNext));
  EXPECT_FALSE(usedNext);
  EXPECT_EQ(out.code, c.code);
  EXPECT_EQ(out.x, c.x);
  EXPECT_EQ(out.y, c.y);
  EXPECT_EQ(out.message, c.message);
  EXPECT_EQ(out.modifiers, c.modifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, MouseTranslation,
    testing::Values(
        MouseCase{"a move", motion(12, 34, 0), {640, 480, 640, 480}, kEventMouseMove, 12, 34, 0, 0},
        MouseCase{"a drag", motion(1, 2, SDL_BUTTON_LMASK), {640, 480, 640, 480}, kEventMouseMove, 1, 2, 0,
                  kModifierLeftButton},
        MouseCase{"a move in a window twice the mode", motion(100, 50, 0), {1280, 960, 640, 480}, kEventMouseMove,
                  50, 25, 0, 0},
        MouseCase{"a move on a taller screen, the frame between bars", motion(640, 512, 0), {1280, 1024, 640, 480},
                  kEventMouseMove, 320, 240, 0, 0},
        MouseCase{"a move in the bar above the frame", motion(100, 10, 0), {1280, 1024, 640, 480}, kEventMouseMove,
                  50, 0, 0, 0},
        MouseCase{"a move at the screen's last pixel", motion(1279, 1023, 0), {1280, 1024, 640, 480},
                  kEventMouseMove, 639, 479, 0, 0},
        MouseCase{"a click on a wider screen", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 683, 384),
                  {1366, 768, 640, 480}, kEventMouseDown, 320, 240, 1, kModifierLeftButton},
        MouseCase{"a click in the bar left of the frame", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 767),
                  {1366, 768, 640, 480}, kEventMouseUp, 0, 479, 1, 0},
        MouseCase{"left down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6), {640, 480, 640, 480},
                  kEventMouseDown, 5, 6, 1, kModifierLeftButton},
        MouseCase{"right down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6), {640, 480, 640, 480},
                  kEventMouseDown, 5, 6, 2, kModifierRightButton},
        MouseCase{"middle down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 6), {640, 480, 640, 480},
                  kEventMouseDown, 5, 6, 3, kModifierMiddleButton},
        MouseCase{"left up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 7, 8), {640, 480, 640, 480}, kEventMouseUp,
                  7, 8, 1, 0}));

TEST(MouseTranslation, CarriesTheKeyboardModifiers) {
  InputEvent out;
  bool usedNext = false;
  ASSERT_TRUE(kit::translateInput(motion(0, 0, 0), nullptr, KMOD_LCTRL, {640, 480, 640, 480}, &out, &usedNext));
  EXPECT_EQ(out.modifiers, kModifierCtrl);
}

TEST(InputTranslation, OtherEventsAreNotInput) {
  SDL_Event e = {};
  e.type = SDL_WINDOWEVENT;
  InputEvent out;
  bool usedNext = false;
  EXPECT_FALSE(kit::translateInput(e, nullptr, KMOD_NONE, {640, 480, 640, 480}, &out, &usedNext));
}

}  // namespace
