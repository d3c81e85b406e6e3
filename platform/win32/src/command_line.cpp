#include "command_line.h"

#include <windows.h>

namespace win32 {
namespace {

std::string commandLine;
std::size_t argumentsStart = 0;

}  // namespace

std::string buildCommandLine(const std::vector<std::string>& argv) {
  std::string line;
  if (argv.empty()) return line;
  const std::string& program = argv[0];
  line = program.find(' ') != std::string::npos ? "\"" + program + "\"" : program;
  for (std::size_t i = 1; i < argv.size(); ++i) line += " " + argv[i];
  return line;
}

void setCommandLine(const std::vector<std::string>& argv) {
  commandLine = buildCommandLine(argv);
  argumentsStart = argv.empty() ? 0 : buildCommandLine({argv[0]}).size();
  if (argumentsStart < commandLine.size()) ++argumentsStart;  // the blank after the name
}

const char* commandLineArguments() { return commandLine.c_str() + argumentsStart; }

const char* fullCommandLine() { return commandLine.c_str(); }

}  // namespace win32

LPSTR WINAPI GetCommandLineA(void) {
  // Win32 hands out a mutable pointer; nobody may write through it.
  return const_cast<LPSTR>(win32::fullCommandLine());
}
