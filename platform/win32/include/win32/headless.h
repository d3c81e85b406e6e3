// Test API of the headless backend: no display, fully deterministic.
//
//   headless::activate()              make headless the backend of this process
//   headless::reset()                 forget recorded boxes and scripted answers
//   headless::answerNextMessageBoxes  queue answers (IDYES, IDNO, ...) that the
//                                     next message boxes return, in order
//   headless::shownMessageBoxes()     every box shown since the last reset
//   headless::setCommandLine(argv)    what GetCommandLineA returns from now on
//   headless::onUnscripted(handler)   called when a box needs an answer that
//                                     nobody scripted; the default prints the
//                                     box and aborts, so a test fails instead
//                                     of hanging
//
// A box with only an OK button answers IDOK when nothing is scripted.
#ifndef VORTALINE_WIN32_HEADLESS_H
#define VORTALINE_WIN32_HEADLESS_H

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace headless {

struct ShownMessageBox {
  HWND owner;
  std::string text;
  std::string caption;
  UINT style;
  int answer;
};

void activate();
void reset();
void answerNextMessageBoxes(std::initializer_list<int> answers);
const std::vector<ShownMessageBox>& shownMessageBoxes();
void setCommandLine(const std::vector<std::string>& argv);

// Returns the answer the unscripted box gives after the handler reported it.
using UnscriptedHandler = std::function<int(const std::string& what)>;
void onUnscripted(UnscriptedHandler handler);

}  // namespace headless

#endif
