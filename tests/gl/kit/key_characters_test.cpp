// Keys typed on the display's own keyboard (through the XTEST extension)
// reach the key-down handler with the character the layout gives.
#include <SDL.h>
#include <gtest/gtest.h>
#include <kit.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "kit_display.h"

namespace {

struct TypedKeys {
  const char* keys;  // as xdotool names them
  std::vector<int> characters;  // of each key-down, in order
};

void PrintTo(const TypedKeys& t, std::ostream* os) { *os << t.keys; }

std::vector<int> characters;
Uint32 deadline = 0;
size_t expected = 0;

void onKeyDown(InputEvent* e) { characters.push_back(static_cast<int>(e->message & 0xFF)); }

void onLogic() {
  if (characters.size() >= expected || SDL_TICKS_PASSED(SDL_GetTicks(), deadline)) requestLoopExit();
}

class KeyCharacters : public KitDisplay, public testing::WithParamInterface<TypedKeys> {};

TEST_P(KeyCharacters, ArriveAsKeyDownsWithTheTranslatedCharacter) {
  passRealInput(true);
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_RaiseWindow(window);
  SDL_SetWindowInputFocus(window);
  SDL_Delay(50);
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  characters.clear();
  expected = GetParam().characters.size();
  attachKeyDownHandler(onKeyDown);
  attachLogicHandler(onLogic);
  std::string command = std::string("xdotool key --delay 20 ") + GetParam().keys;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  deadline = SDL_GetTicks() + 3000;
  runFrameworkLoop();
  EXPECT_EQ(characters, GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(Kit, KeyCharacters,
                         testing::Values(TypedKeys{"a", {'a'}}, TypedKeys{"shift+a", {0, 'A'}},
                                         TypedKeys{"1", {'1'}}, TypedKeys{"shift+1", {0, '!'}},
                                         TypedKeys{"space", {' '}}, TypedKeys{"Return", {13}},
                                         TypedKeys{"BackSpace", {8}}, TypedKeys{"Shift_L", {0}},
                                         TypedKeys{"Left", {0}}, TypedKeys{"ctrl+c", {0, 3}}));

}  // namespace
