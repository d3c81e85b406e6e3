// The install-path dialog's procedure: what it answers the dialog manager,
// the "Cancel Setup" question, and the path as the user leaves it.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include <cstdlib>
#include <string>

#include "installer_fixture.h"
#include "setup/installer.h"
#include "setup/installer_state.h"

namespace {

constexpr int kPathEdit = 102;

class PathDialog : public InstallerTest {
 protected:
  void SetUp() override {
    // The base has to run first: it fills windowsDir, which is emptied again below so that the
    // dialog must take its text from WINDIR.
    InstallerTest::SetUp();
    const char* before = std::getenv("WINDIR");
    // These tests run in this process, so the old value is put back afterwards. An unset variable
    // is remembered apart from an empty one and is unset again.
    hadWindir_ = before != nullptr;
    if (hadWindir_) windirBefore_ = before;
    ::setenv("WINDIR", windows_.path().c_str(), 1);
    installerState.windowsDir[0] = '\0';
    // This call makes the dialog without a modal loop and returns at once, so the test can send it
    // messages itself.
    dialog_ = CreateDialogParamA(nullptr, "PATH", nullptr, pathDialogProc, 0);
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override {
    DestroyWindow(dialog_);
    if (hadWindir_) {
      ::setenv("WINDIR", windirBefore_.c_str(), 1);
    } else {
      ::unsetenv("WINDIR");
    }
    InstallerTest::TearDown();
  }
  INT_PTR command(int id, int notification = BN_CLICKED) const {
    // Calling the procedure directly shows its own answer, which the dialog manager would
    // otherwise take. MAKEWPARAM puts the id in the low word and the notification in the high one.
    return pathDialogProc(dialog_, WM_COMMAND, MAKEWPARAM(id, notification), 0);
  }

 private:
  bool hadWindir_ = false;
  std::string windirBefore_;
};

TEST_F(PathDialog, ShowsTheWindowsDirectoryAndGivesNoControlTheFocus) {
  EXPECT_EQ(headless::controlState(GetDlgItem(dialog_, kPathEdit)).text, windows_.path());
  EXPECT_STREQ(installerState.windowsDir, windows_.path().c_str());
  // FALSE here tells the dialog manager not to set the default focus itself.
  EXPECT_EQ(pathDialogProc(dialog_, WM_INITDIALOG, 0, 0), FALSE);
}

TEST_F(PathDialog, CancelSetupAsksAndAnswersFalseAfterNoAndTrueAfterYes) {
  headless::answerNextMessageBoxes({IDNO, IDYES});
  // The low word alone tells the command: an accelerator's high word too.
  EXPECT_EQ(command(IDCANCEL, 1), FALSE);
  EXPECT_EQ(installerState.finished, 0);
  EXPECT_TRUE(IsWindowVisible(dialog_)) << "No keeps it open";
  EXPECT_EQ(command(IDCANCEL), TRUE);
  EXPECT_EQ(installerState.finished, 1);
  const auto boxes = boxesCaptioned("Abort");
  ASSERT_EQ(boxes.size(), 2u) << shownTexts();
  EXPECT_EQ(boxes[1].text, "Installation is not complete!\nAre you sure you want to abort?");
  EXPECT_EQ(boxes[1].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(boxes[1].owner, dialog_);
}

TEST_F(PathDialog, OtherCommandsAndMessagesAreLeftToTheDialogManager) {
  EXPECT_EQ(command(100), FALSE);
  EXPECT_EQ(command(kPathEdit, EN_CHANGE), FALSE);
  EXPECT_EQ(pathDialogProc(dialog_, WM_PAINT, 0, 0), FALSE);
  // The procedure asks nothing itself on WM_CLOSE, hence no box below.
  EXPECT_EQ(pathDialogProc(dialog_, WM_CLOSE, 0, 0), FALSE);
  EXPECT_TRUE(headless::shownMessageBoxes().empty()) << shownTexts();
}

TEST_F(PathDialog, OkTakesThePathAsTypedUpTo255Characters) {
  SetWindowTextA(GetDlgItem(dialog_, kPathEdit), "");
  EXPECT_EQ(command(IDOK, 1), TRUE) << "Enter comes as an accelerator";
  EXPECT_STREQ(installerState.windowsDir, "") << "an empty text is taken too";

  // 3 + 297 makes 300 characters, of which 255 are kept: "C:\" and 252 times 'w'. The first OK
  // left the window in existence, so the same dialog can be used again.
  const std::string typed = "C:\\" + std::string(297, 'w');
  SetWindowTextA(GetDlgItem(dialog_, kPathEdit), typed.c_str());
  EXPECT_EQ(command(IDOK), TRUE);
  EXPECT_EQ(std::string(installerState.windowsDir), typed.substr(0, 255));
  EXPECT_FALSE(IsWindowVisible(dialog_)) << "ended";
}

}  // namespace
