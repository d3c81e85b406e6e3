#include "edit_text.h"

#include <cctype>
#include <string>

#include "backend.h"
#include "edit_layout.h"
#include "window_model.h"

namespace win32 {
namespace {

bool readOnly(const Window& edit) { return (edit.style & ES_READONLY) != 0; }

std::string selectedText(const Window& edit) {
  int start = editSelectionStart(edit);
  return edit.text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(editSelectionEnd(edit) - start));
}

// Puts text in the selection's place. Notifies only what changed.
void replaceSelection(HWND handle, Window& edit, const std::string& text) {
  int start = editSelectionStart(edit);
  int end = editSelectionEnd(edit);
  if (start == end && text.empty()) return;
  edit.text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
  edit.caret = start + static_cast<int>(text.size());
  edit.anchor = edit.caret;
  keepCaretInView(edit);
  windowChanged(handle);
  notifyParent(handle, EN_UPDATE);
  notifyParent(handle, EN_CHANGE);
}

// What of some input the field takes in place of its selection: the case
// its style asks for, only digits in a digits-only field (input with any
// other character is refused whole), and no more than the limit leaves
// room for. EN_MAXTEXT tells the parent when the limit cut it.
std::string acceptable(HWND handle, const Window& edit, std::string input) {
  if (readOnly(edit) || input.empty()) return std::string();
  for (char& c : input) {
    auto u = static_cast<unsigned char>(c);
    if ((edit.style & ES_NUMBER) != 0 && !std::isdigit(u)) return std::string();
    if ((edit.style & ES_UPPERCASE) != 0) c = static_cast<char>(std::toupper(u));
    if ((edit.style & ES_LOWERCASE) != 0) c = static_cast<char>(std::tolower(u));
  }
  int kept = static_cast<int>(edit.text.size()) - (editSelectionEnd(edit) - editSelectionStart(edit));
  int room = edit.textLimit > kept ? edit.textLimit - kept : 0;
  if (static_cast<int>(input.size()) > room) {
    input.resize(static_cast<std::size_t>(room));
    notifyParent(handle, EN_MAXTEXT);
  }
  return input;
}

void insert(HWND handle, const std::string& input) {
  Window* edit = findWindow(handle);
  if (edit == nullptr) return;
  std::string accepted = acceptable(handle, *edit, input);
  // The parent's answer to EN_MAXTEXT may have taken the field away.
  edit = findWindow(handle);
  if (edit == nullptr || accepted.empty()) return;
  replaceSelection(handle, *edit, accepted);
}

}  // namespace

void typeIntoEdit(HWND handle, unsigned char typed) { insert(handle, std::string(1, static_cast<char>(typed))); }

void eraseInEdit(HWND handle, bool forward) {
  Window* edit = findWindow(handle);
  if (edit == nullptr || readOnly(*edit)) return;
  if (edit->anchor == edit->caret) {
    int length = static_cast<int>(edit->text.size());
    if (forward ? edit->caret >= length : edit->caret <= 0) return;
    edit->anchor = edit->caret + (forward ? 1 : -1);
  }
  replaceSelection(handle, *edit, std::string());
}

void copyFromEdit(HWND handle) {
  Window* edit = findWindow(handle);
  if (edit == nullptr || (edit->style & ES_PASSWORD) != 0 || edit->anchor == edit->caret) return;
  activeBackend().setClipboardText(selectedText(*edit));
}

void cutFromEdit(HWND handle) {
  Window* edit = findWindow(handle);
  if (edit == nullptr || (edit->style & ES_PASSWORD) != 0 || edit->anchor == edit->caret) return;
  copyFromEdit(handle);
  clearEditSelection(handle);
}

void pasteIntoEdit(HWND handle) {
  std::string text = activeBackend().clipboardText();
  // A single line takes the clipboard's first line.
  std::size_t lineEnd = text.find_first_of("\r\n");
  if (lineEnd != std::string::npos) text.resize(lineEnd);
  insert(handle, text);
}

void clearEditSelection(HWND handle) {
  Window* edit = findWindow(handle);
  if (edit == nullptr || readOnly(*edit)) return;
  replaceSelection(handle, *edit, std::string());
}

}  // namespace win32
