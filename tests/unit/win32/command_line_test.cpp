#include <gtest/gtest.h>
#include <win32/headless.h>

#include <string>
#include <vector>

#include "command_line.h"

namespace {

struct CommandLineCase {
  std::vector<std::string> argv;
  std::string full;
  std::string arguments;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << '"' << c.full << '"'; }

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, IsBuiltAsTheWindowsShellWould) {
  const CommandLineCase& c = GetParam();
  headless::setCommandLine(c.argv);
  EXPECT_EQ(GetCommandLineA(), c.full);
  EXPECT_EQ(win32::commandLineArguments(), c.arguments);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
                         testing::Values(CommandLineCase{{"vortalin"}, "vortalin", ""},
                                         CommandLineCase{{"vortalin", "/s"}, "vortalin /s", "/s"},
                                         CommandLineCase{{"/opt/my saver/vortalin", "/s"},
                                                         "\"/opt/my saver/vortalin\" /s", "/s"},
                                         CommandLineCase{{"vortalin", "/c:123", "x"}, "vortalin /c:123 x", "/c:123 x"},
                                         CommandLineCase{{"vortalin", ""}, "vortalin ", ""},
                                         CommandLineCase{{}, "", ""}));

}  // namespace
