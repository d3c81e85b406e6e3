#ifndef VORTALINE_WIN32_COMMAND_LINE_H
#define VORTALINE_WIN32_COMMAND_LINE_H

#include <string>
#include <vector>

namespace win32 {

// argv[0], quoted when it holds a blank, then each further argument after
// one blank: the way the Windows shell hands a program its command line.
std::string buildCommandLine(const std::vector<std::string>& argv);
void setCommandLine(const std::vector<std::string>& argv);

const char* fullCommandLine();
// The part behind the program name, as WinMain receives it.
const char* commandLineArguments();

}  // namespace win32

#endif
