/*
 * Puts the installer's global state back to its starting values for a test and offers ways to
 * drive it. A test either works in its own process, with openProgressDialog and idlePass, or hands
 * runInstaller an arrangement that queues the user's actions before installerMain starts in a
 * child. SetUp has to come first, since it makes the disk directory current and fills the paths
 * the other helpers build on. Results are read back from the global state, the two directories and
 * the headless record of message boxes.
 */
#include "installer_fixture.h"

#include <cstdlib>
#include <cstring>

#include "setup/installer.h"
#include "setup/installer_state.h"
#include "setup/progress_dialog.h"
#include "setup/setup_script.h"

std::string scriptText(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string patternBytes(std::size_t n, unsigned seed) {
  std::string bytes(n, '\0');
  unsigned value = seed;
  for (std::size_t i = 0; i < n; ++i) {
    // Unsigned arithmetic wraps, so equal n and seed give equal bytes; bits 16 to 23 are taken
    // because the lowest bits of such a generator repeat after a few steps.
    value = value * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(value >> 16);
  }
  return bytes;
}

std::vector<headless::ShownMessageBox> boxesCaptioned(const std::string& caption) {
  std::vector<headless::ShownMessageBox> found;
  for (const headless::ShownMessageBox& box : headless::shownMessageBoxes()) {
    if (box.caption == caption) found.push_back(box);
  }
  return found;
}

std::string shownTexts() {
  std::string texts;
  for (const headless::ShownMessageBox& box : headless::shownMessageBoxes()) {
    texts += "[" + box.caption + "] " + box.text + "\n";
  }
  return texts;
}

InstallerTest::InstallerTest() = default;

void InstallerTest::SetUp() {
  installerState = InstallerState();
  std::memset(&setupScript, 0, sizeof setupScript);
  backdropWindow = nullptr;
  // The name installerMain chooses on this system.
  std::strcpy(installerState.setupFileName, setupFileNameFor(GetVersion()));
  setWindowsDir(windows_.path());
  current_ = std::make_unique<ScopedCurrentDir>(disk_.path());
}

void InstallerTest::TearDown() {
  // Files still open would keep the temporary folders from going.
  installerState.sourceStream.close();
  installerState.destinationStream.close();
  current_.reset();
}

void InstallerTest::writeScript(const std::string& text) const { disk_.write(setupFileNameFor(GetVersion()), text); }

void InstallerTest::setWindowsDir(const std::string& path) const {
  // A path of that length or more leaves the last byte as it was, so the string then ends only if
  // that byte is already zero.
  std::strncpy(installerState.windowsDir, path.c_str(), sizeof installerState.windowsDir - 1);
}

HWND InstallerTest::openProgressDialog() {
  dialog_ = CreateDialogParamA(nullptr, "DLG", nullptr, progressDialogProc, 0);
  installerState.progressDialog = dialog_;
  return dialog_;
}

bool InstallerTest::idlePass() const {
  if (installerState.copying != 1) return true;
  return installerState.needOpen == 1 ? openNextPair() : copyChunk();
}

ChildResult InstallerTest::runInstaller(const std::function<void()>& arrange) const {
  return runInChild([&] {
    ::setenv("WINDIR", windows_.path().c_str(), 1);
    // SetUp has filled this field; emptied, it makes the run find the directory through WINDIR.
    installerState.windowsDir[0] = '\0';
    arrange();
    return installerMain(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWDEFAULT);
  });
}

void acceptInstallPath() {
  headless::queueActions({[](HWND dialog) { headless::click(GetDlgItem(dialog, IDOK)); }});
}

void onIdlePasses(int maxPasses, std::function<void(int pass)> hook) {
  headless::onIdle([maxPasses, hook](int pass) {
    if (pass > maxPasses) {
      ADD_FAILURE() << "the installer's loop still ran after " << maxPasses << " idle passes\n" << shownTexts();
      // _Exit skips the atexit handlers, so a check given to atRunEnd does not run here.
      std::_Exit(97);
    }
    hook(pass);
  });
}

void closeBackdrop() { EXPECT_TRUE(headless::closeWindow(backdropWindow)); }

namespace {

std::function<void()> endCheck;

void runEndCheck() {
  if (endCheck) endCheck();
}

}  // namespace

void atRunEnd(std::function<void()> check) {
  // atexit takes a plain function without captures, hence the global. A second call would replace
  // the check and run the new one twice.
  endCheck = std::move(check);
  std::atexit(runEndCheck);
}
