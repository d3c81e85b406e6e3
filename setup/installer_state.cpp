#include "setup/installer_state.h"

InstallerState installerState;
