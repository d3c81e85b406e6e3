// A fresh installer run for each test: the run state and the script as at
// process start, a Windows directory and a disk (the directory setup starts
// in) of the test's own, and ways to drive the run as the program does.
#ifndef VORTALINE_TESTS_SETUP_PROGRAM_INSTALLER_FIXTURE_H
#define VORTALINE_TESTS_SETUP_PROGRAM_INSTALLER_FIXTURE_H

#include <gtest/gtest.h>
#include <win32/headless.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "child_run.h"
#include "temp_dir.h"

// The script's lines joined with line feeds, and a last one.
std::string scriptText(std::initializer_list<std::string> lines);
// n bytes that differ from position to position, so a shifted or cut copy shows.
std::string patternBytes(std::size_t n, unsigned seed = 1);

// The boxes shown since the test began whose caption is `caption`.
std::vector<headless::ShownMessageBox> boxesCaptioned(const std::string& caption);
// Every box's text, in order, for messages.
std::string shownTexts();

class InstallerTest : public testing::Test {
 protected:
  InstallerTest();
  void SetUp() override;
  void TearDown() override;

  // The script under the name this system reads.
  void writeScript(const std::string& text) const;
  // windowsDir as the install-path dialog would leave it.
  void setWindowsDir(const std::string& path) const;

  // The progress dialog made as the installer makes it, with the disk as the
  // current directory; its set-up runs inside.
  HWND openProgressDialog();
  // One idle pass of the installer's loop, done by hand; false as the pass
  // reports a failure that ends the run.
  bool idlePass() const;

  // The whole program in a child process: WINDIR is the test's Windows
  // directory, the disk is current, `arrange` scripts the user, then
  // installerMain runs to its end.
  ChildResult runInstaller(const std::function<void()>& arrange) const;

  TempDir windows_;
  TempDir disk_;
  HWND dialog_ = nullptr;

 private:
  std::unique_ptr<ScopedCurrentDir> current_;
};

// Arrangements for runInstaller.
// The install-path dialog is left with "Ok" and the text it shows.
void acceptInstallPath();
// Each idle pass of the program's loop calls hook(n) first; past maxPasses
// the run fails and ends, so a loop that never ends cannot hang the test.
void onIdlePasses(int maxPasses, std::function<void(int pass)> hook);
// The backdrop window's close box, pressed from an idle hook.
void closeBackdrop();
// Runs check when the child's process ends, however the installer ends it,
// while the record of the boxes shown is still there to be read.
void atRunEnd(std::function<void()> check);

#endif
