// The "CONTROLS" dialog shown modeless, so a test gives input directly.
#ifndef VORTALINE_TESTS_WIN32_USER_CONTROLS_FIXTURE_H
#define VORTALINE_TESTS_WIN32_USER_CONTROLS_FIXTURE_H

#include <gtest/gtest.h>
#include <win32/headless.h>

#include "test_dialogs.h"

class ControlsDialog : public testing::Test {
 protected:
  void SetUp() override {
    testdialogs::registerTemplates();
    testdialogs::clearRecord();
    dialog = CreateDialogParamA(nullptr, "CONTROLS", nullptr, testdialogs::recordingProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    testdialogs::received().clear();
  }
  HWND item(int id) const { return GetDlgItem(dialog, id); }
  // The notifications of one control, in order.
  std::vector<int> codesFrom(int id) const {
    std::vector<int> codes;
    for (const testdialogs::Received& r : testdialogs::received()) {
      if (r.message == WM_COMMAND && LOWORD(r.wParam) == id) {
        EXPECT_EQ(r.lParam, reinterpret_cast<LPARAM>(item(id)));
        codes.push_back(HIWORD(r.wParam));
      }
    }
    return codes;
  }
  HWND dialog = nullptr;
};

#endif
