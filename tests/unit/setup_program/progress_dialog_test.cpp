// The progress dialog's set-up inside its creation (script, directories,
// the list of installed products), its abort question and its messages.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "installer_fixture.h"
#include "setup/installer_state.h"
#include "setup/progress_bar.h"
#include "setup/progress_dialog.h"

namespace fs = std::filesystem;

namespace {

const std::string kListOfOne = std::string("\x01\x00\x00\x00", 4) + "Vortaline" + '\0';

class ProgressDialogSetUp : public InstallerTest {
 protected:
  void expectOnlyBox(const std::string& text, const std::string& caption) {
    const auto& boxes = headless::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << shownTexts();
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].caption, caption);
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONERROR));
  }
  void expectFailedSetUp() {
    EXPECT_EQ(installerState.copying, 0);
    EXPECT_FALSE(IsWindowVisible(dialog_)) << "the dialog is ended, never shown";
    EXPECT_EQ(fs::current_path(), fs::path(disk_.path()));
  }
};

TEST_F(ProgressDialogSetUp, MakesTheDirectoriesRecordsTheProductAndStartsTheCopying) {
  writeScript(scriptText({"Vortaline", "10", "%D\\Keldsavers", "%D\\Keldsavers\\Extra", "%D\\fonts", "%Ra",
                          "%W\\a"}));
  ASSERT_NE(openProgressDialog(), nullptr);
  EXPECT_TRUE(headless::shownMessageBoxes().empty()) << shownTexts();
  EXPECT_EQ(installerState.copying, 1);
  EXPECT_TRUE(fs::is_directory(windows_.file("Keldsavers/Extra")));
  EXPECT_TRUE(fs::is_directory(windows_.file("fonts")));
  EXPECT_EQ(windows_.read("Keldsavers/install.log"), kListOfOne);
  EXPECT_EQ(fs::current_path(), fs::path(disk_.path())) << "sources are opened from the start directory";
  EXPECT_TRUE(IsWindowVisible(dialog_));
  EXPECT_EQ(GetFocus(), nullptr) << "a successful set-up gives no control the focus";
}

TEST_F(ProgressDialogSetUp, AMissingScriptCreatesNothing) {
  ASSERT_NE(openProgressDialog(), nullptr);
  expectOnlyBox("Could not open setup file!\nSetup not complete!", "Fatal error");
  EXPECT_EQ(headless::shownMessageBoxes()[0].owner, dialog_);
  expectFailedSetUp();
  EXPECT_TRUE(fs::is_empty(windows_.path()));
}

TEST_F(ProgressDialogSetUp, ReadsTheScriptOfTheChosenName) {
  disk_.write("setup.xdt", scriptText({"Other", "1", "%D\\Other"}));
  writeScript(scriptText({"Vortaline", "1"}));
  std::strcpy(installerState.setupFileName, "setup.xdt");
  openProgressDialog();
  EXPECT_TRUE(fs::is_directory(windows_.file("Other")));
  EXPECT_EQ(windows_.read("Keldsavers/install.log"), std::string("\x01\x00\x00\x00", 4) + "Other" + '\0');
}

TEST_F(ProgressDialogSetUp, AnExistingDirectoryIsEnteredAndKept) {
  windows_.makeDir("Keldsavers");
  windows_.write("Keldsavers/vortalin.ini", "settings");
  writeScript(scriptText({"Vortaline", "1", "%D\\Keldsavers", "%D"}));
  openProgressDialog();
  EXPECT_TRUE(headless::shownMessageBoxes().empty()) << shownTexts();
  EXPECT_EQ(windows_.read("Keldsavers/vortalin.ini"), "settings");
  EXPECT_EQ(installerState.copying, 1);
}

TEST_F(ProgressDialogSetUp, AChildListedBeforeItsParentStopsTheSetUp) {
  writeScript(scriptText({"Vortaline", "1", "%D\\Keldsavers", "%D\\fonts\\Big", "%D\\fonts"}));
  openProgressDialog();
  expectOnlyBox("Directory could not be created!\nAborting setup!", "Fatal error");
  expectFailedSetUp();
  EXPECT_TRUE(fs::is_directory(windows_.file("Keldsavers"))) << "made before it, and kept";
  EXPECT_FALSE(fs::exists(windows_.file("fonts"))) << "later entries are not tried";
  EXPECT_FALSE(fs::exists(windows_.file("Keldsavers/install.log")));
}

TEST_F(ProgressDialogSetUp, AMissingDataDirectoryIsMadeSoTheListLandsInIt) {
  writeScript(scriptText({"Vortaline", "1"}));
  openProgressDialog();
  EXPECT_TRUE(headless::shownMessageBoxes().empty()) << shownTexts();
  EXPECT_EQ(windows_.read("Keldsavers/install.log"), kListOfOne);
  EXPECT_FALSE(disk_.exists("install.log")) << "never in the directory setup started in";
  EXPECT_EQ(installerState.copying, 1);
}

TEST_F(ProgressDialogSetUp, ADataDirectoryThatCannotBeMadeStopsTheSetUp) {
  setWindowsDir(windows_.file("missing"));
  writeScript(scriptText({"Vortaline", "1"}));
  openProgressDialog();
  expectOnlyBox("Directory could not be created!\nAborting setup!", "Fatal error");
  expectFailedSetUp();
  EXPECT_FALSE(disk_.exists("install.log"));
  EXPECT_TRUE(fs::is_empty(windows_.path()));
}

TEST_F(ProgressDialogSetUp, ARelativeWindowsDirectoryMeansOnePlaceForEveryEntry) {
  // Typed without a drive: each path is taken from the start directory, not
  // from the directory the entry before it entered.
  disk_.makeDir("win/Keldsavers");
  setWindowsDir("win");
  writeScript(scriptText({"Vortaline", "1", "%D\\Keldsavers", "%D\\fonts"}));
  openProgressDialog();
  EXPECT_TRUE(headless::shownMessageBoxes().empty()) << shownTexts();
  EXPECT_TRUE(fs::is_directory(disk_.file("win/fonts")));
  EXPECT_EQ(disk_.read("win/Keldsavers/install.log"), kListOfOne);
  EXPECT_EQ(installerState.copying, 1);
}

TEST_F(ProgressDialogSetUp, AListThatCannotBeOpenedEndsTheSetUpWithItsOwnMessage) {
  windows_.makeDir("Keldsavers/install.log");  // in the way of the list
  writeScript(scriptText({"Vortaline", "1", "%D\\fonts"}));
  openProgressDialog();
  expectOnlyBox("Error: Could not create install.log.", "Fatal Error");
  expectFailedSetUp();
  EXPECT_TRUE(fs::is_directory(windows_.file("fonts"))) << "the directories stay";
}

INT_PTR CALLBACK quietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST_F(ProgressDialogSetUp, AnswersFalseWhenDoneAndTrueWhenFailed) {
  HWND dialog = CreateDialogParamA(nullptr, "DLG", nullptr, quietProc, 0);
  EXPECT_EQ(progressDialogProc(dialog, WM_INITDIALOG, 0, 0), TRUE) << "no script yet";
  EXPECT_EQ(installerState.copying, 0);
  writeScript(scriptText({"Vortaline", "1"}));
  EXPECT_EQ(progressDialogProc(dialog, WM_INITDIALOG, 0, 0), FALSE);
  EXPECT_EQ(installerState.copying, 1);
  DestroyWindow(dialog);
}

class ProgressDialogRunning : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    writeScript(scriptText({"Vortaline", "100", "%Ra", "%W\\a"}));
    ASSERT_NE(openProgressDialog(), nullptr);
    ASSERT_EQ(installerState.copying, 1);
  }
  void clickCancel() const { headless::click(GetDlgItem(dialog_, IDCANCEL)); }
};

TEST_F(ProgressDialogRunning, CancelThenNoGoesOnAsOftenAsAsked) {
  headless::answerNextMessageBoxes({IDNO, IDNO});
  clickCancel();
  clickCancel();
  const auto boxes = boxesCaptioned("Abort");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Installation is not complete!\nAre you sure you want to abort?");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(boxes[0].owner, dialog_);
  EXPECT_EQ(installerState.copying, 1);
  EXPECT_TRUE(IsWindowVisible(dialog_));
}

TEST_F(ProgressDialogRunning, AnyAnswerButNoAbandonsTheCopy) {
  for (int answer : {IDYES, IDCANCEL}) {
    installerState.copying = 1;
    ShowWindow(dialog_, SW_SHOW);
    headless::answerNextMessageBoxes({answer});
    clickCancel();
    EXPECT_EQ(installerState.copying, 0) << answer;
    EXPECT_FALSE(IsWindowVisible(dialog_)) << answer;
  }
}

TEST_F(ProgressDialogRunning, ACloseRequestAsksUntilTheRunIsFinished) {
  headless::answerNextMessageBoxes({IDNO});
  SendMessageA(dialog_, WM_CLOSE, 0, 0);
  EXPECT_EQ(boxesCaptioned("Abort").size(), 1u);
  EXPECT_TRUE(IsWindowVisible(dialog_));
  installerState.finished = 1;
  SendMessageA(dialog_, WM_CLOSE, 0, 0);
  EXPECT_EQ(boxesCaptioned("Abort").size(), 1u) << "no question once finished";
  EXPECT_FALSE(IsWindowVisible(dialog_));
}

TEST_F(ProgressDialogRunning, ARepaintDrawsTheBoxOnlyWhileCopying) {
  auto boxDrawn = [&] {
    const headless::WindowPixels shot = headless::windowPixels(dialog_);
    return shot.drawn[static_cast<std::size_t>(kProgressBoxY * shot.width + kProgressBoxX)] != 0;
  };
  installerState.copying = 0;
  InvalidateRect(dialog_, nullptr, TRUE);
  headless::pumpMessages();
  EXPECT_FALSE(boxDrawn());
  installerState.copying = 1;
  InvalidateRect(dialog_, nullptr, TRUE);
  headless::pumpMessages();
  EXPECT_TRUE(boxDrawn());
}

TEST(ProgressDialogProc, AnswersTheDialogManagerAsTheTableSays) {
  HWND dialog = CreateDialogParamA(nullptr, "DLG", nullptr, quietProc, 0);
  installerState = InstallerState();
  installerState.finished = 1;  // so WM_CLOSE asks nothing
  EXPECT_EQ(progressDialogProc(dialog, WM_PAINT, 0, 0), FALSE) << "the default painting follows";
  EXPECT_EQ(progressDialogProc(dialog, WM_CLOSE, 0, 0), TRUE);
  EXPECT_EQ(progressDialogProc(dialog, WM_COMMAND, IDOK, 0), TRUE);
  EXPECT_EQ(progressDialogProc(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 1), 0), TRUE) << "not exactly 2: nothing";
  EXPECT_TRUE(headless::shownMessageBoxes().empty());
  EXPECT_EQ(progressDialogProc(dialog, WM_SETFOCUS, 0, 0), FALSE);
  DestroyWindow(dialog);
}

}  // namespace
