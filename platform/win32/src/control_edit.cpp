// Single-line edit fields: typing at the end of the text, digits-only and
// masked styles, the length limit and the focus and change notifications.
#include <cctype>

#include "window_model.h"

namespace win32 {
namespace {

// EM_LIMITTEXT 0 lifts the limit to the largest a single line takes.
constexpr int kLargestLimit = 0x7FFFFFFE;

void typeCharacter(HWND handle, Window& window, unsigned char typed) {
  if (typed == '\b') {
    if (window.text.empty()) return;
    if (window.selectedAll) {
      window.text.clear();
    } else {
      window.text.pop_back();
    }
    window.selectedAll = false;
  } else {
    if (typed < 32 || (window.style & ES_READONLY) != 0) return;
    // A digits-only field refuses everything else and leaves its text alone.
    if ((window.style & ES_NUMBER) != 0 && !std::isdigit(typed)) return;
    std::string text = window.selectedAll ? std::string() : window.text;
    if (static_cast<int>(text.size()) >= window.textLimit) {
      notifyParent(handle, EN_MAXTEXT);
      return;
    }
    if ((window.style & ES_UPPERCASE) != 0) typed = static_cast<unsigned char>(std::toupper(typed));
    if ((window.style & ES_LOWERCASE) != 0) typed = static_cast<unsigned char>(std::tolower(typed));
    text.push_back(static_cast<char>(typed));
    window.text = text;
    window.selectedAll = false;
  }
  windowChanged(handle);
  notifyParent(handle, EN_UPDATE);
  notifyParent(handle, EN_CHANGE);
}

}  // namespace

LRESULT CALLBACK editProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = findWindow(handle);
  if (window == nullptr) return 0;
  switch (message) {
    case WM_LBUTTONDOWN:
      // A click puts the caret in and takes any selection away.
      window->selectedAll = false;
      if (GetFocus() != handle) SetFocus(handle);
      windowChanged(handle);
      return 0;
    case WM_SETFOCUS:
      windowChanged(handle);
      notifyParent(handle, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      window->selectedAll = false;
      windowChanged(handle);
      notifyParent(handle, EN_KILLFOCUS);
      return 0;
    case WM_CHAR:
      typeCharacter(handle, *window, static_cast<unsigned char>(wParam));
      return 0;
    case WM_SETTEXT: {
      DefWindowProcA(handle, message, wParam, lParam);
      window = findWindow(handle);
      window->selectedAll = false;
      notifyParent(handle, EN_UPDATE);
      notifyParent(handle, EN_CHANGE);
      return TRUE;
    }
    case EM_LIMITTEXT:
      window->textLimit = wParam == 0 ? kLargestLimit : static_cast<int>(wParam);
      return 0;
    case EM_SETSEL: {
      int start = static_cast<int>(wParam);
      int end = static_cast<int>(lParam);
      window->selectedAll = start == 0 && (end == -1 || end >= static_cast<int>(window->text.size())) &&
                            !window->text.empty();
      windowChanged(handle);
      return 0;
    }
    case EM_GETSEL: {
      DWORD length = static_cast<DWORD>(window->text.size());
      DWORD start = window->selectedAll ? 0 : length;
      return MAKELONG(start, length);
    }
    default:
      return DefWindowProcA(handle, message, wParam, lParam);
  }
}

}  // namespace win32
