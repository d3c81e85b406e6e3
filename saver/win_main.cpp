// The saver program's Windows entry point.
#include <windows.h>

#include "saver/saver_main.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
  return saverMain(instance, previous, commandLine, showCommand);
}
