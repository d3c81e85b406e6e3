// Message boxes shown from a dialog: modal to it and answered by script.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include "test_dialogs.h"

using namespace testdialogs;

namespace {

class MessageBoxOwner : public testing::Test {
 protected:
  void SetUp() override {
    registerTemplates();
    clearRecord();
  }
};

TEST_F(MessageBoxOwner, TheOwnerIsDisabledWhileTheBoxIsUpAndGetsItsFocusBack) {
  headless::answerNextMessageBoxes({IDNO, IDYES});
  std::vector<int> answers;
  HWND focusAfter = nullptr;
  HWND edit = nullptr;
  headless::queueActions({[&](HWND dialog) {
    edit = GetDlgItem(dialog, kEdit);
    answers.push_back(MessageBoxA(dialog, "Are you sure?", "Abort", MB_YESNO | MB_ICONQUESTION));
    answers.push_back(MessageBoxA(GetDlgItem(dialog, IDOK), "Really?", "Abort", MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(IsWindowEnabled(dialog));
    focusAfter = GetFocus();
    EndDialog(dialog, 0);
  }});
  DialogBoxParamA(nullptr, "KEYS", nullptr, recordingProc, 0);
  EXPECT_EQ(answers, (std::vector<int>{IDNO, IDYES}));
  const auto& boxes = headless::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_FALSE(boxes[0].ownerEnabled);
  EXPECT_FALSE(boxes[1].ownerEnabled);
  EXPECT_EQ(boxes[0].caption, "Abort");
  EXPECT_EQ(focusAfter, edit);
}

TEST_F(MessageBoxOwner, ABoxWithoutOwnerDisablesNothing) {
  HWND window = createOwnerWindow();
  MessageBoxA(nullptr, "Please note", "Setup", MB_ICONINFORMATION);
  ASSERT_EQ(headless::shownMessageBoxes().size(), 1u);
  EXPECT_EQ(headless::shownMessageBoxes()[0].owner, nullptr);
  EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(MessageBoxOwner, AnUnscriptedQuestionIsReportedAndTheHandlerAnswers) {
  std::string reported;
  headless::onUnscripted([&](const std::string& what) {
    reported = what;
    return IDNO;
  });
  HWND window = createOwnerWindow();
  EXPECT_EQ(MessageBoxA(window, "Installation is not complete!", "Abort", MB_YESNO), IDNO);
  EXPECT_EQ(reported, "message box \"Abort\": Installation is not complete!");
  EXPECT_TRUE(IsWindowEnabled(window));
  headless::onUnscripted([](const std::string& what) {
    ADD_FAILURE() << "nothing scripted for " << what;
    return IDCANCEL;
  });
}

}  // namespace
