// The end of a complete installation.
#include "setup/installer.h"
#include "setup/installer_state.h"

void completeInstallation() {
  MessageBoxA(installerState.progressDialog, "Setup complete!", "Finished setup", MB_ICONWARNING);
  installerState.copying = 0;
  MessageBoxA(installerState.progressDialog,
              "It is highly suggested that you configure the\nscreen saver before you use it. Please read\n"
              "setup.wri for information on configuring the\nscreen saver.",
              "Information", MB_ICONINFORMATION);
  // The backdrop's destruction ends the process, the progress dialog with it.
  SendMessageA(backdropWindow, WM_CLOSE, 0, 0);
}
