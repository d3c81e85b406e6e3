// The .rc converter run as the build runs it, on small .rc files: what it
// reads, the faults it reports with their line, and the C++ it writes.
#include "run_tool.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The smallest valid icon file: a directory of one entry.
const std::string kTinyIcon = std::string("\0\0\1\0\1\0", 6) + std::string(16, '\x20') + "image";

ToolRun listRc(const TempDir& dir, const std::string& rc) {
  dir.write("fixture.rc", rc);
  dir.write("tiny.ico", kTinyIcon);
  return runTool(shellQuote(RC2CPP) + " --list " + shellQuote(dir.file("fixture.rc")));
}

std::string oneControl(const std::string& statement) {
  return "D DIALOG 0, 0, 10, 10\nBEGIN\n  " + statement + "\nEND\n";
}

TEST(Rc2cppListTest, ReadsADialogWithEveryPartOfItsHeader) {
  TempDir dir;
  const ToolRun run = listRc(dir,
                             "// The sample's resources.\n"
                             "#include <windows.h>\n"
                             "SAMPLE DIALOG DISCARDABLE 10, 20, 100, 50\n"
                             "STYLE DS_MODALFRAME | WS_POPUP | NOT WS_BORDER\n"
                             "EXSTYLE WS_EX_TOPMOST\n"
                             "CAPTION \"Say \"\"hi\"\"\\tnow\\n\"\n"
                             "FONT 8, \"Helv\"\n"
                             "{\n"
                             "  CONTROL \"Go\", IDOK, \"Button\", BS_DEFPUSHBUTTON | WS_TABSTOP, 1, 2, 30, 14, WS_EX_STATICEDGE\n"
                             "  CONTROL \"\", -1, \"MyClass\", 0x10, -3, 4, 5, 6\n"
                             "}\n"
                             "TESTICON ICON \"tiny.ico\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output,
            "dialog SAMPLE 10,20 100x50 caption \"Say \\\"hi\\\"\\011now\\012\" font 8 \"Helv\" style 0 | DS_MODALFRAME"
            " | WS_POPUP | NOT WS_BORDER | WS_CAPTION | DS_SETFONT exstyle 0 | WS_EX_TOPMOST\n"
            "  control IDOK button \"Go\" 1,2 30x14 style WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP"
            " exstyle 0 | WS_EX_STATICEDGE\n"
            "  control -1 MyClass \"\" -3,4 5x6 style WS_CHILD | WS_VISIBLE | 0x10 exstyle 0\n"
            "icon TESTICON 27 bytes\n");
}

TEST(Rc2cppListTest, DialogWithoutStyleGetsThePopupDefault) {
  TempDir dir;
  const ToolRun run = listRc(dir, "D DIALOGEX 0, 0, 10, 10, 0\nFONT 8, \"Helv\", 400, 0, 1\nBEGIN\nEND\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output,
            "dialog D 0,0 10x10 caption \"\" font 8 \"Helv\" style WS_POPUP | WS_BORDER | WS_SYSMENU | DS_SETFONT"
            " exstyle 0\n");
}

struct ShortFormCase {
  const char* name;
  const char* statement;
  const char* expected;  // the control's listing line
};

void PrintTo(const ShortFormCase& c, std::ostream* out) { *out << c.name; }

const ShortFormCase kShortForms[] = {
    {"PushButton", "PUSHBUTTON \"A\", 1, 2, 3, 4, 5",
     "control 1 button \"A\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP exstyle 0"},
    {"DefPushButton", "DEFPUSHBUTTON \"A\", 1, 2, 3, 4, 5",
     "control 1 button \"A\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP exstyle 0"},
    {"CheckBox", "CHECKBOX \"A\", 1, 2, 3, 4, 5",
     "control 1 button \"A\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | BS_CHECKBOX | WS_TABSTOP exstyle 0"},
    {"AutoCheckBox", "AUTOCHECKBOX \"A\", 1, 2, 3, 4, 5",
     "control 1 button \"A\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP exstyle 0"},
    {"RadioButtonWithoutTabStop", "RADIOBUTTON \"A\", 1, 2, 3, 4, 5, NOT WS_TABSTOP",
     "control 1 button \"A\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON | WS_TABSTOP | NOT WS_TABSTOP"
     " exstyle 0"},
    {"GroupBox", "GROUPBOX \"A\", 1, 2, 3, 4, 5",
     "control 1 button \"A\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | BS_GROUPBOX exstyle 0"},
    {"LeftText", "LTEXT \"A\", 1, 2, 3, 4, 5",
     "control 1 static \"A\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP exstyle 0"},
    {"CentredText", "CTEXT \"A\", 1, 2, 3, 4, 5",
     "control 1 static \"A\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | SS_CENTER | WS_GROUP exstyle 0"},
    {"RightText", "rtext \"A\", 1, 2, 3, 4, 5",
     "control 1 static \"A\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | SS_RIGHT | WS_GROUP exstyle 0"},
    {"EditWithStyles", "EDITTEXT 7, 2, 3, 4, 5, ES_PASSWORD | (ES_NUMBER | 0x1), WS_EX_CLIENTEDGE",
     "control 7 edit \"\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_PASSWORD"
     " | ( ES_NUMBER | 0x1 ) exstyle 0 | WS_EX_CLIENTEDGE"},
    {"ListBox", "LISTBOX 7, 2, 3, 4, 5",
     "control 7 listbox \"\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_BORDER exstyle 0"},
    {"ScrollBar", "SCROLLBAR 7, 2, 3, 4, 5, SBS_VERT",
     "control 7 scrollbar \"\" 2,3 4x5 style WS_CHILD | WS_VISIBLE | SBS_HORZ | SBS_VERT exstyle 0"},
};

class Rc2cppShortFormTest : public ::testing::TestWithParam<ShortFormCase> {};

TEST_P(Rc2cppShortFormTest, StandsForItsClassAndDefaultStyle) {
  TempDir dir;
  const ToolRun run = listRc(dir, oneControl(GetParam().statement));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, std::string("dialog D 0,0 10x10 caption \"\" font none style WS_POPUP | WS_BORDER | "
                                    "WS_SYSMENU exstyle 0\n  ") +
                            GetParam().expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(Statements, Rc2cppShortFormTest, ::testing::ValuesIn(kShortForms),
                         [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
  const char* name;
  const char* rc;
  const char* expected;  // the tool's message after "fixture.rc:"
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

const FaultCase kFaults[] = {
    {"UnterminatedString", "D DIALOG 0, 0, 1, 1\nCAPTION \"open\nBEGIN\nEND\n", "2: unterminated string"},
    {"MissingComma", "D DIALOG 0, 0, 1, 1\nBEGIN\n  PUSHBUTTON \"A\", 1, 2 3, 4, 5\nEND\n",
     "3: expected ',' before y, found '3'"},
    {"UnknownControl", "D DIALOG 0, 0, 1, 1\nBEGIN\n\n  COMBOBOX 1, 2, 3, 4, 5\nEND\n",
     "4: unknown control statement 'COMBOBOX'"},
    {"DialogNotClosed", "D DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"A\", 1, 2, 3, 4, 5\n",
     "4: dialog 'D' is not closed by END"},
    {"NoBegin", "D DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP\n", "3: dialog 'D' has no BEGIN"},
    {"UnsupportedResource", "// strings\nSTRINGTABLE BEGIN END\n",
     "2: unsupported resource type 'BEGIN' (DIALOG, DIALOGEX and ICON are)"},
    {"UnsupportedStatement", "D DIALOG 0, 0, 1, 1\nMENU M\nBEGIN\nEND\n", "2: unsupported dialog statement 'MENU'"},
    {"UnknownEscape", "D DIALOG 0, 0, 1, 1\nCAPTION \"C:\\WINDOWS\"\nBEGIN\nEND\n",
     "2: unknown escape '\\W' in string"},
    {"StringInStyle", "D DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP | \"x\"\nBEGIN\nEND\n",
     "2: expected a style, found a string"},
    {"Define", "#define IDC_X 5\n", "1: preprocessor directive '#define' is not supported"},
    {"NumericName", "1 DIALOG 0, 0, 1, 1\nBEGIN\nEND\n",
     "1: numeric resource names are not supported; give it a name"},
    {"DuplicateDialog", "D DIALOG 0, 0, 1, 1\nBEGIN\nEND\nd DIALOG 0, 0, 1, 1\nBEGIN\nEND\n",
     "4: dialog 'd' is already defined at line 1"},
    {"MissingIcon", "\nI ICON \"absent.ico\"\n", "2: icon file 'absent.ico' not found"},
    {"NotAnIcon", "I ICON \"fixture.rc\"\n", "1: 'fixture.rc' is not an icon file"},
    {"UnterminatedComment", "/* one\ntwo\n", "1: unterminated comment"},
    {"UnknownClassKeyword", "D DIALOG 0, 0, 1, 1\nBEGIN\n CONTROL \"\", 1, WIDGET, 0, 1, 2, 3, 4\nEND\n",
     "3: unknown control class 'WIDGET'; quote a class name of your own"},
};

class Rc2cppFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Rc2cppFaultTest, FailsWithTheLineAndNoOutputFile) {
  TempDir dir;
  dir.write("fixture.rc", GetParam().rc);
  const ToolRun run = runTool(shellQuote(RC2CPP) + " " + shellQuote(dir.file("fixture.rc")) + " -o " +
                              shellQuote(dir.file("out.cpp")));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, dir.file("fixture.rc") + ":" + GetParam().expected + "\n");
  EXPECT_FALSE(dir.exists("out.cpp"));
  EXPECT_FALSE(dir.exists("out.cpp.partial"));
}

INSTANTIATE_TEST_SUITE_P(Faults, Rc2cppFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rc2cppUsageTest, WrongArgumentsShowUsage) {
  const ToolRun none = runTool(shellQuote(RC2CPP));
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.output.find("usage: rc2cpp"), std::string::npos);
  const ToolRun absent = runTool(shellQuote(RC2CPP) + " --list /nonexistent/x.rc");
  EXPECT_EQ(absent.status, 1);
  EXPECT_EQ(absent.output, "/nonexistent/x.rc: cannot be read\n");
}

// The C++ it writes, compiled as the build compiles it.
class Rc2cppCompileTest : public ::testing::Test {
 protected:
  ToolRun convertAndCompile(const std::string& rc) {
    dir_.write("fixture.rc", rc);
    dir_.write("tiny.ico", kTinyIcon);
    const ToolRun converted = runTool(shellQuote(RC2CPP) + " " + shellQuote(dir_.file("fixture.rc")) + " -o " +
                                      shellQuote(dir_.file("out.cpp")));
    if (converted.status != 0) return converted;
    return runTool(shellQuote(CXX_COMPILER) + " -std=c++17 -fsyntax-only -Wall -Wextra -Werror -I " +
                   shellQuote(WIN32_INCLUDE_DIR) + " -I " + shellQuote(WIN32_SOURCE_DIR) + " " +
                   shellQuote(dir_.file("out.cpp")));
  }
  TempDir dir_;
};

TEST_F(Rc2cppCompileTest, GoodFileCompiles) {
  const ToolRun run = convertAndCompile(
      "A DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | NOT WS_VISIBLE\nCAPTION \"a\\n\\\\b\"\nBEGIN\n"
      "  PUSHBUTTON \"Ok\", IDOK, 1, 1, 2, 2\nEND\nB DIALOG 0, 0, 1, 1\nBEGIN\nEND\nI ICON \"tiny.ico\"\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(dir_.read("out.cpp").find("#line 5 " + ("\"" + dir_.file("fixture.rc") + "\"")), std::string::npos);
}

TEST_F(Rc2cppCompileTest, UnknownConstantFailsAtItsRcLine) {
  const ToolRun run = convertAndCompile(
      "A DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"x\", 1, 1, 1, 2, 2\n"
      "  EDITTEXT 2, 1, 1, 2, 2, ES_NO_SUCH_STYLE\nEND\n");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("fixture.rc:4:"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ES_NO_SUCH_STYLE"), std::string::npos) << run.output;
}

TEST_F(Rc2cppCompileTest, UnknownDialogStyleFailsAtTheStyleLine) {
  const ToolRun run = convertAndCompile("A DIALOG 0, 0, 10, 10\n\nSTYLE WS_POPUP | DS_NO_SUCH\nBEGIN\nEND\n");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("fixture.rc:3:"), std::string::npos) << run.output;
}

}  // namespace
