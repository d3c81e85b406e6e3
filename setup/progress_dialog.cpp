#include "setup/progress_dialog.h"

#include <string>

#include "setup/install_log.h"
#include "setup/installer_state.h"
#include "setup/progress_bar.h"
#include "setup/setup_script.h"

namespace {

constexpr char kAbortQuestion[] = "Installation is not complete!\nAre you sure you want to abort?";
constexpr char kDirectoryFailure[] = "Directory could not be created!\nAborting setup!";
// Entered as the set-up has always written it, which matches any case; made,
// where it is missing, under the name the saver gives it.
constexpr char kDataDirectory[] = "\\keldsavers";
constexpr char kDataDirectoryMade[] = "\\Keldsavers";

void fatal(HWND dialog, const char* text) { MessageBoxA(dialog, text, "Fatal error", MB_ICONERROR); }

// However long it is: the size is asked first.
std::string currentDirectory() {
  const DWORD size = GetCurrentDirectoryA(0, nullptr);
  std::string path(size, '\0');
  const DWORD length = size == 0 ? 0 : GetCurrentDirectoryA(size, path.data());
  path.resize(length < size ? length : 0);
  return path;
}

// Entered when it exists, else created one level deep and then entered.
bool enterDataDirectory() {
  const std::string windowsDir = installerState.windowsDir;
  if (SetCurrentDirectoryA((windowsDir + kDataDirectory).c_str())) return true;
  const std::string made = windowsDir + kDataDirectoryMade;
  return CreateDirectoryA(made.c_str(), nullptr) && SetCurrentDirectoryA(made.c_str());
}

// The set-up of WM_INITDIALOG; false when it failed, the user told and the
// dialog ended.
bool setUpInstallation(HWND dialog) {
  if (!parseSetupScript(installerState.setupFileName)) {
    MessageBoxA(dialog, "Could not open setup file!\nSetup not complete!", "Fatal error", MB_ICONERROR);
    return false;
  }
  const std::string start = currentDirectory();
  const char* startDirectory = start.c_str();
  if (!createInstallDirectories(dialog, startDirectory)) return false;

  // The list of installed products must land in the data directory and
  // nowhere else: a data directory that is missing is made, one level.
  if (!enterDataDirectory()) {
    SetCurrentDirectoryA(startDirectory);
    fatal(dialog, kDirectoryFailure);
    return false;
  }
  const int recorded = recordInstalledProduct(setupScript.productName);
  // Every source is opened relative to the start directory.
  SetCurrentDirectoryA(startDirectory);
  return recorded == 0;
}

void askAbort(HWND dialog) {
  if (MessageBoxA(dialog, kAbortQuestion, "Abort", MB_YESNO | MB_ICONQUESTION) == IDNO) return;
  EndDialog(dialog, 0);
  installerState.copying = 0;
}

}  // namespace

bool createInstallDirectories(HWND dialog, const char* startDirectory) {
  for (int i = 0; i < setupScript.directoryCount && i < kMaxDirectories; ++i) {
    const std::string path = std::string(installerState.windowsDir) + setupScript.directories[i];
    const bool made = SetCurrentDirectoryA(path.c_str()) || CreateDirectoryA(path.c_str(), nullptr);
    SetCurrentDirectoryA(startDirectory);
    if (!made) {
      fatal(dialog, kDirectoryFailure);
      return false;
    }
  }
  return true;
}

INT_PTR CALLBACK progressDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (!setUpInstallation(dialog)) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      installerState.copying = 1;
      return FALSE;
    case WM_PAINT:
      paintProgressBar(dialog);
      return FALSE;  // the dialog's own painting follows
    case WM_CLOSE:
      if (installerState.finished != 0) {
        EndDialog(dialog, 0);
      } else {
        askAbort(dialog);
      }
      return TRUE;
    case WM_COMMAND:
      if (wParam == IDCANCEL) askAbort(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}
