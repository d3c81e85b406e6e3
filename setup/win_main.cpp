#include "setup/installer.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
  return installerMain(instance, previous, commandLine, showCommand);
}
