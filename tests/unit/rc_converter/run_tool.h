// Runs a build tool from a test and captures what it prints.
#ifndef VORTALINE_TESTS_RC_CONVERTER_RUN_TOOL_H
#define VORTALINE_TESTS_RC_CONVERTER_RUN_TOOL_H

#include <string>

struct ToolRun {
  int status;          // the exit status, -1 when it did not exit normally
  std::string output;  // stdout and stderr together
};

// `command` goes to the shell as it is; quote paths in it with shellQuote.
ToolRun runTool(const std::string& command);
std::string shellQuote(const std::string& text);

#endif
