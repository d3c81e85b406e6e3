#include <win32/headless.h>

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "../../src/backend.h"
#include "../../src/command_line.h"

namespace headless {
namespace {

std::vector<ShownMessageBox> shown;
std::deque<int> scripted;
UnscriptedHandler unscripted;

int defaultUnscripted(const std::string& what) {
  std::fprintf(stderr, "headless: nothing scripted for %s\n", what.c_str());
  std::abort();
}

int answerFor(UINT style, const std::string& text, const std::string& caption) {
  if (!scripted.empty()) {
    int answer = scripted.front();
    scripted.pop_front();
    return answer;
  }
  if ((style & MB_TYPEMASK) == MB_OK) return IDOK;
  std::string what = "message box \"" + caption + "\": " + text;
  return unscripted ? unscripted(what) : defaultUnscripted(what);
}

int showMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
  int answer = answerFor(style, text, caption);
  shown.push_back({owner, text, caption, style, answer});
  return answer;
}

}  // namespace

void activate() { win32::selectBackend(win32::headlessBackend); }

void reset() {
  shown.clear();
  scripted.clear();
}

void answerNextMessageBoxes(std::initializer_list<int> answers) {
  scripted.insert(scripted.end(), answers.begin(), answers.end());
}

const std::vector<ShownMessageBox>& shownMessageBoxes() { return shown; }

void setCommandLine(const std::vector<std::string>& argv) { win32::setCommandLine(argv); }

void onUnscripted(UnscriptedHandler handler) { unscripted = std::move(handler); }

}  // namespace headless

namespace win32 {
const Backend headlessBackend = {"headless", headless::showMessageBox};
}
