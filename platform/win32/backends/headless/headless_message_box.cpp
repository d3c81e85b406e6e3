// Message boxes without a display: answered from the script, recorded.
#include <win32/headless.h>

#include <deque>
#include <utility>

#include "headless_internal.h"

namespace headless {
namespace {

std::vector<ShownMessageBox> shown;
std::deque<int> scripted;
MessageBoxHook hook;

int answerFor(UINT style, const std::string& text, const std::string& caption) {
  if (!scripted.empty()) {
    int answer = scripted.front();
    scripted.pop_front();
    return answer;
  }
  if ((style & MB_TYPEMASK) == MB_OK) return IDOK;
  return reportUnscripted("message box \"" + caption + "\": " + text);
}

}  // namespace

int showMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
  HWND ownerTop = win32::topLevelOf(owner);
  bool ownerEnabled = ownerTop != nullptr && IsWindowEnabled(ownerTop);
  ShownMessageBox box{owner, text, caption, style, 0, ownerEnabled};
  if (hook) hook(box);
  box.answer = answerFor(style, box.text, box.caption);
  shown.push_back(box);
  return box.answer;
}

void forgetMessageBoxes() {
  shown.clear();
  scripted.clear();
  hook = nullptr;
}

void answerNextMessageBoxes(std::initializer_list<int> answers) {
  scripted.insert(scripted.end(), answers.begin(), answers.end());
}

const std::vector<ShownMessageBox>& shownMessageBoxes() { return shown; }

void onMessageBox(MessageBoxHook next) { hook = std::move(next); }

}  // namespace headless
