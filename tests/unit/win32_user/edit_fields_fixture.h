// The "EDITS" dialog shown modeless, with steps a user takes on its fields.
#ifndef VORTALINE_TESTS_WIN32_USER_EDIT_FIELDS_FIXTURE_H
#define VORTALINE_TESTS_WIN32_USER_EDIT_FIELDS_FIXTURE_H

#include <gtest/gtest.h>
#include <win32/headless.h>

#include <string>
#include <vector>

#include "test_dialogs.h"

// One thing a user does to a field; places count between characters.
struct EditStep {
  enum Kind { Focus, Type, Key, ShiftKey, ControlKey, ClickX, ClickPlace, DoubleClickPlace, Drag, SetSel };
  Kind kind;
  const char* text;
  int a;
  int b;
};
inline EditStep focusIt() { return {EditStep::Focus, nullptr, 0, 0}; }
inline EditStep typed(const char* text) { return {EditStep::Type, text, 0, 0}; }
inline EditStep key(int virtualKey) { return {EditStep::Key, nullptr, virtualKey, 0}; }
inline EditStep shiftKey(int virtualKey) { return {EditStep::ShiftKey, nullptr, virtualKey, 0}; }
inline EditStep controlKey(int virtualKey) { return {EditStep::ControlKey, nullptr, virtualKey, 0}; }
// A click at a pixel of the client area, or at the place before a character.
inline EditStep clickX(int x) { return {EditStep::ClickX, nullptr, x, 0}; }
inline EditStep clickPlace(int place) { return {EditStep::ClickPlace, nullptr, place, 0}; }
inline EditStep doubleClickPlace(int place) { return {EditStep::DoubleClickPlace, nullptr, place, 0}; }
inline EditStep drag(int from, int to) { return {EditStep::Drag, nullptr, from, to}; }
inline EditStep setSel(int start, int end) { return {EditStep::SetSel, nullptr, start, end}; }

class EditFields : public testing::Test {
 protected:
  void SetUp() override {
    testdialogs::registerTemplates();
    testdialogs::clearRecord();
    dialog = CreateDialogParamA(nullptr, "EDITS", nullptr, testdialogs::recordingProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    testdialogs::received().clear();
  }
  HWND item(int id) const { return GetDlgItem(dialog, id); }
  // Client x of the place before character index, as the field is scrolled now.
  int placeX(HWND field, int index) const {
    return headless::kEditMargin + index * headless::kCharacterWidth - headless::controlState(field).scrollOffset;
  }
  void run(HWND field, const EditStep& step) const {
    RECT client;
    GetClientRect(field, &client);
    int middle = client.bottom / 2;
    switch (step.kind) {
      case EditStep::Focus: headless::focus(field); break;
      case EditStep::Type: headless::typeText(field, step.text); break;
      case EditStep::Key: headless::pressKey(dialog, step.a); break;
      case EditStep::ShiftKey: headless::pressKeyWith(dialog, step.a, headless::kShift); break;
      case EditStep::ControlKey: headless::pressKeyWith(dialog, step.a, headless::kControl); break;
      case EditStep::ClickX: headless::clickAt(field, step.a, middle); break;
      case EditStep::ClickPlace: headless::clickAt(field, placeX(field, step.a), middle); break;
      case EditStep::DoubleClickPlace: headless::doubleClickAt(field, placeX(field, step.a), middle); break;
      case EditStep::Drag:
        headless::pressAt(field, placeX(field, step.a), middle);
        headless::moveMouseTo(field, placeX(field, step.b), middle);
        headless::releaseMouse();
        break;
      case EditStep::SetSel: SendMessageA(field, EM_SETSEL, static_cast<WPARAM>(step.a), step.b); break;
    }
  }
  std::vector<int> codesFrom(int id) const {
    std::vector<int> codes;
    for (const testdialogs::Received& r : testdialogs::received()) {
      if (r.message == WM_COMMAND && LOWORD(r.wParam) == id) codes.push_back(HIWORD(r.wParam));
    }
    return codes;
  }
  // How many times the field told the dialog a code.
  int countOf(int id, int code) const {
    int count = 0;
    for (const testdialogs::Received& r : testdialogs::received()) {
      if (r.message == WM_COMMAND && LOWORD(r.wParam) == id && HIWORD(r.wParam) == code) ++count;
    }
    return count;
  }
  HWND dialog = nullptr;
};

#endif
