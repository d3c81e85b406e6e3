// The command line decides between the configuration dialog and saver mode,
// and with it the exit code. Every row goes through the program's entry with
// the stand-in kit and a dialog that ends at once.
#include <cstdio>
#include <ostream>

#include "saver/command_line.h"
#include "saver/saver_main.h"
#include "saver_program_support.h"
#include "stub_config_dialog.h"

namespace saver_program_test {
namespace {

enum class Expect { SaverMode, Dialog0, Dialog1 };

struct CommandLineCase {
  std::vector<std::string> argv;  // as the shell hands them; the line is built as Windows' shell does
  Expect expect;
};

// Tabs and bytes beyond ASCII as escapes, so the cases' names stay plain text.
std::string printable(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, c == '\t' ? "\\t" : "\\x%02X", c);
    out += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : std::string(escaped);
  }
  return out;
}

void PrintTo(const CommandLineCase& c, std::ostream* out) {
  *out << "argv";
  for (const auto& a : c.argv) *out << " [" << printable(a) << "]";
}

class CommandLine : public SaverTest, public testing::WithParamInterface<CommandLineCase> {
 protected:
  WindowsDir windows_;
};

TEST_P(CommandLine, ChoosesTheModeAndTheExitCode) {
  headless::setCommandLine(GetParam().argv);
  dialogRun() = DialogRun{};
  recording_kit::scriptLoop(0);
  const int code = saverMain(nullptr, nullptr, nullptr, 0);
  const bool saverMode = recording_gl::countOf("initFramework") == 1;
  switch (GetParam().expect) {
    case Expect::SaverMode:
      EXPECT_TRUE(saverMode);
      EXPECT_EQ(dialogRun().runs, 0);
      EXPECT_EQ(code, 0);
      break;
    case Expect::Dialog0:
    case Expect::Dialog1:
      EXPECT_FALSE(saverMode);
      EXPECT_EQ(dialogRun().runs, 1);
      EXPECT_EQ(code, GetParam().expect == Expect::Dialog1 ? 1 : 0);
      // Nothing of the kit in configuration mode.
      EXPECT_TRUE(recording_gl::calls().empty()) << recording_gl::calls().front();
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    SaverProgram, CommandLine,
    testing::Values(
        // "/s" with anything behind it, in either case.
        CommandLineCase{{"vortalin.scr", "/s"}, Expect::SaverMode},
        CommandLineCase{{"vortalin.scr", "/S"}, Expect::SaverMode},
        CommandLineCase{{"vortalin.scr", "/s:1234"}, Expect::SaverMode},
        CommandLineCase{{"vortalin.scr", "/screen"}, Expect::SaverMode},
        CommandLineCase{{"vortalin.scr", "/s "}, Expect::SaverMode},
        CommandLineCase{{"vortalin.scr", "/s", "more"}, Expect::SaverMode},
        // Several blanks before it are skipped.
        CommandLineCase{{"vortalin.scr", "    /s"}, Expect::SaverMode},
        // "-s" and "s" only as the whole argument.
        CommandLineCase{{"vortalin.scr", "-s"}, Expect::SaverMode},
        CommandLineCase{{"vortalin.scr", "-S"}, Expect::SaverMode},
        CommandLineCase{{"vortalin.scr", "s"}, Expect::SaverMode},
        CommandLineCase{{"vortalin.scr", "S"}, Expect::SaverMode},
        CommandLineCase{{"vortalin.scr", "-s "}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "-sx"}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "s", "x"}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "ss"}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "\\s"}, Expect::Dialog0},
        // "/c", "-c" and "c" as the whole argument: exit code 1.
        CommandLineCase{{"vortalin.scr", "/c"}, Expect::Dialog1},
        CommandLineCase{{"vortalin.scr", "/C"}, Expect::Dialog1},
        CommandLineCase{{"vortalin.scr", "-c"}, Expect::Dialog1},
        CommandLineCase{{"vortalin.scr", "-C"}, Expect::Dialog1},
        CommandLineCase{{"vortalin.scr", "c"}, Expect::Dialog1},
        CommandLineCase{{"vortalin.scr", "C"}, Expect::Dialog1},
        CommandLineCase{{"vortalin.scr", "   /c"}, Expect::Dialog1},
        // Everything else opens the dialog and ends with 0.
        CommandLineCase{{"vortalin.scr", "/c:4711"}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "/c", "more"}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "/c "}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "/p", "4711"}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "/a", "4711"}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", ""}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr"}, Expect::Dialog0},
        // The first blank counts wherever it stands, inside a quoted path too.
        CommandLineCase{{"/opt/my savers/vortalin.scr", "/s"}, Expect::Dialog0},
        CommandLineCase{{"/opt/my savers/vortalin.scr", "/c"}, Expect::Dialog0},
        // A tab is no separator.
        CommandLineCase{{"vortalin.scr\t/s"}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "\t/s"}, Expect::Dialog0},
        // Only A to Z fold: the long s (U+017F) is no s.
        CommandLineCase{{"vortalin.scr", "/\xC5\xBF"}, Expect::Dialog0},
        // Nor do other bytes that differ from "-" or "/" by the case bit.
        CommandLineCase{{"vortalin.scr", "\rs"}, Expect::Dialog0},
        CommandLineCase{{"vortalin.scr", "\x0F" "c"}, Expect::Dialog0}));

TEST_F(SaverTest, TheDialogIsDialog1FromTheProgramsModuleWithNoOwnerAndParameter0) {
  WindowsDir windows;
  headless::setCommandLine({"vortalin.scr", "/c"});
  dialogRun() = DialogRun{};
  EXPECT_EQ(saverMain(nullptr, nullptr, nullptr, 0), 1);
  EXPECT_EQ(dialogRun().runs, 1);
  EXPECT_EQ(dialogRun().owner, nullptr);
  EXPECT_EQ(dialogRun().initParam, 0);
  EXPECT_EQ(dialogRun().caption, "Vortaline");
}

struct ArgumentCase {
  const char* line;
  const char* argument;
};

void PrintTo(const ArgumentCase& c, std::ostream* out) { *out << "[" << printable(c.line) << "]"; }

class Argument : public testing::TestWithParam<ArgumentCase> {};

TEST_P(Argument, BeginsBehindTheFirstBlankWithBlanksSkipped) {
  EXPECT_STREQ(saverArgument(GetParam().line), GetParam().argument);
}

INSTANTIATE_TEST_SUITE_P(SaverProgram, Argument,
                         testing::Values(ArgumentCase{"", ""}, ArgumentCase{"vortalin", ""},
                                         ArgumentCase{"vortalin ", ""}, ArgumentCase{"vortalin    /s x", "/s x"},
                                         ArgumentCase{"\"C:\\My Savers\\v.scr\" /s", "Savers\\v.scr\" /s"},
                                         ArgumentCase{" /s", "/s"}, ArgumentCase{"v\t/s", ""}));

TEST(SaverArgument, OfNoCommandLineIsEmpty) { EXPECT_STREQ(saverArgument(nullptr), ""); }

}  // namespace
}  // namespace saver_program_test
