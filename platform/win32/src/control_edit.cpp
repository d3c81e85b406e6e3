// Single-line edit fields: the caret and the selection under the mouse and
// the keys, EM_SETSEL and EM_GETSEL, the clipboard keys and the focus and
// change notifications. What a change does to the text is edit_text's.
#include <algorithm>
#include <cctype>

#include "edit_layout.h"
#include "edit_text.h"
#include "user_input.h"
#include "window_model.h"

namespace win32 {
namespace {

// EM_LIMITTEXT 0 lifts the limit to the largest a single line takes.
constexpr int kLargestLimit = 0x7FFFFFFE;

int lengthOf(const Window& edit) { return static_cast<int>(edit.text.size()); }

int clientX(LPARAM point) { return static_cast<short>(LOWORD(point)); }

void showCaret(HWND handle, Window& edit) {
  keepCaretInView(edit);
  windowChanged(handle);
}

// The caret goes to a place; extend keeps the other end of the selection.
void moveCaret(HWND handle, Window& edit, int place, bool extend) {
  edit.caret = std::clamp(place, 0, lengthOf(edit));
  if (!extend) edit.anchor = edit.caret;
  showCaret(handle, edit);
}

// A word is a run of characters between blanks, or a run of blanks. A
// masked field hides where its words are, so it selects the whole text.
void selectWordAt(HWND handle, Window& edit, int place) {
  int length = lengthOf(edit);
  if ((edit.style & ES_PASSWORD) != 0 || length == 0) {
    edit.anchor = 0;
    edit.caret = length;
  } else {
    int probe = std::min(place, length - 1);
    auto blank = [&](int i) { return std::isspace(static_cast<unsigned char>(edit.text[static_cast<std::size_t>(i)])) != 0; };
    bool kind = blank(probe);
    int start = probe;
    while (start > 0 && blank(start - 1) == kind) --start;
    int end = probe + 1;
    while (end < length && blank(end) == kind) ++end;
    edit.anchor = start;
    edit.caret = end;
  }
  showCaret(handle, edit);
}

void keyDown(HWND handle, Window& edit, WPARAM key, LPARAM keyData) {
  bool shift = shiftIn(keyData);
  bool selection = edit.anchor != edit.caret;
  switch (key) {
    case VK_LEFT:
      // Without Shift a selection gives way to the caret at its left end.
      moveCaret(handle, edit, selection && !shift ? std::min(edit.anchor, edit.caret) : edit.caret - 1, shift);
      break;
    case VK_RIGHT:
      moveCaret(handle, edit, selection && !shift ? std::max(edit.anchor, edit.caret) : edit.caret + 1, shift);
      break;
    case VK_HOME:
      moveCaret(handle, edit, 0, shift);
      break;
    case VK_END:
      moveCaret(handle, edit, lengthOf(edit), shift);
      break;
    case VK_DELETE:
      if (shift) {
        SendMessageA(handle, WM_CUT, 0, 0);
      } else {
        eraseInEdit(handle, true);
      }
      break;
    case VK_INSERT:
      if (controlIn(keyData)) {
        SendMessageA(handle, WM_COPY, 0, 0);
      } else if (shift) {
        SendMessageA(handle, WM_PASTE, 0, 0);
      }
      break;
    default:
      break;
  }
}

void character(HWND handle, unsigned char typed) {
  switch (typed) {
    case '\b': eraseInEdit(handle, false); break;
    case 0x03: SendMessageA(handle, WM_COPY, 0, 0); break;   // Ctrl+C
    case 0x16: SendMessageA(handle, WM_PASTE, 0, 0); break;  // Ctrl+V
    case 0x18: SendMessageA(handle, WM_CUT, 0, 0); break;    // Ctrl+X
    default:
      if (typed >= 32 && typed != 127) typeIntoEdit(handle, typed);
      break;
  }
}

// EM_SETSEL: start -1 drops the selection and leaves the caret; an end of
// -1 or past the text means the text's end. The caret goes to the end given.
void setSelection(HWND handle, Window& edit, int start, int end) {
  int length = lengthOf(edit);
  if (start < 0) {
    edit.anchor = edit.caret;
  } else {
    edit.anchor = std::min(start, length);
    edit.caret = end < 0 ? length : std::min(end, length);
  }
  showCaret(handle, edit);
}

LRESULT getSelection(const Window& edit, WPARAM startOut, LPARAM endOut) {
  DWORD start = static_cast<DWORD>(editSelectionStart(edit));
  DWORD end = static_cast<DWORD>(editSelectionEnd(edit));
  if (startOut != 0) *reinterpret_cast<DWORD*>(startOut) = start;
  if (endOut != 0) *reinterpret_cast<DWORD*>(endOut) = end;
  if (end > 0xFFFF) return -1;
  return MAKELONG(start, end);
}

}  // namespace

LRESULT CALLBACK editProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = findWindow(handle);
  if (window == nullptr) return 0;
  switch (message) {
    case WM_LBUTTONDOWN:
      // A click puts the caret between the characters nearest to it.
      if (GetFocus() != handle) SetFocus(handle);
      window = findWindow(handle);
      if (window == nullptr) return 0;
      window->anchor = window->caret = editIndexAt(*window, clientX(lParam));
      window->selecting = true;
      showCaret(handle, *window);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (GetFocus() != handle) SetFocus(handle);
      window = findWindow(handle);
      if (window == nullptr) return 0;
      window->selecting = false;
      selectWordAt(handle, *window, editIndexAt(*window, clientX(lParam)));
      return 0;
    case WM_MOUSEMOVE:
      if (window->selecting) moveCaret(handle, *window, editIndexAt(*window, clientX(lParam)), true);
      return 0;
    case WM_LBUTTONUP:
      window->selecting = false;
      return 0;
    case WM_KEYDOWN:
      keyDown(handle, *window, wParam, lParam);
      return 0;
    case WM_CHAR:
      character(handle, static_cast<unsigned char>(wParam));
      return 0;
    case WM_CUT: cutFromEdit(handle); return 0;
    case WM_COPY: copyFromEdit(handle); return 0;
    case WM_PASTE: pasteIntoEdit(handle); return 0;
    case WM_CLEAR: clearEditSelection(handle); return 0;
    case WM_SETFOCUS:
      showCaret(handle, *window);
      notifyParent(handle, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // The selection stays; the views show it only while the field has the focus.
      window->selecting = false;
      windowChanged(handle);
      notifyParent(handle, EN_KILLFOCUS);
      return 0;
    case WM_SETTEXT: {
      DefWindowProcA(handle, message, wParam, lParam);
      window = findWindow(handle);
      // A new text starts with the caret before it and nothing selected.
      window->anchor = window->caret = window->scrollX = 0;
      windowChanged(handle);
      notifyParent(handle, EN_UPDATE);
      notifyParent(handle, EN_CHANGE);
      return TRUE;
    }
    case EM_LIMITTEXT:
      window->textLimit = wParam == 0 ? kLargestLimit : static_cast<int>(std::min<WPARAM>(wParam, kLargestLimit));
      return 0;
    case EM_SETSEL:
      setSelection(handle, *window, static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam));
      return 0;
    case EM_GETSEL:
      return getSelection(*window, wParam, lParam);
    case EM_SETPASSWORDCHAR:
      // 0 shows the text itself; any other character masks it.
      if (wParam == 0) {
        window->style &= ~static_cast<DWORD>(ES_PASSWORD);
      } else {
        window->style |= ES_PASSWORD;
        window->passwordChar = static_cast<char>(wParam);
      }
      showCaret(handle, *window);
      return 0;
    default:
      return DefWindowProcA(handle, message, wParam, lParam);
  }
}

}  // namespace win32
