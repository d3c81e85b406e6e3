// The program's real entry: hands the command line over as Windows would.
#include <windows.h>

#include "command_line.h"

int main(int argc, char** argv) {
  win32::setCommandLine(std::vector<std::string>(argv, argv + argc));
  return WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(win32::commandLineArguments()),
                 SW_SHOWDEFAULT);
}
