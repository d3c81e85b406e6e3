#include <gtest/gtest.h>

#include <cstring>

#include "parsed_script.h"
#include "setup/setup_script.h"
#include "temp_dir.h"

namespace {

struct ScriptCase {
  const char* label;
  std::string text;
  ParsedScript expected;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.label; }

const std::string kHead = "Vortaline\n1000\n";

ParsedScript withHead() {
  ParsedScript script;
  script.productName = "Vortaline";
  script.totalBytes = 1000;
  return script;
}
ParsedScript dirs(std::vector<std::string> directories) {
  ParsedScript script = withHead();
  script.directories = std::move(directories);
  return script;
}
ParsedScript pairs(std::vector<std::pair<std::string, std::string>> list,
                   std::vector<std::pair<std::int32_t, std::string>> prompts = {}) {
  ParsedScript script = withHead();
  script.pairs = std::move(list);
  script.diskPrompts = std::move(prompts);
  return script;
}
ParsedScript head(std::string name, std::int32_t total) {
  ParsedScript script;
  script.productName = std::move(name);
  script.totalBytes = total;
  return script;
}

class SetupScriptParse : public testing::TestWithParam<ScriptCase> {
 protected:
  SetupScriptParse() : current_(dir_.path()) {}
  TempDir dir_;
  ScopedCurrentDir current_;
};

TEST_P(SetupScriptParse, FillsTheScriptRecord) {
  ASSERT_TRUE(parseScriptText(GetParam().text));
  EXPECT_EQ(parsedScript(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SetupScriptParse,
    testing::Values(
        ScriptCase{"HeadOnly", kHead, withHead()},
        ScriptCase{"CrLfScript",
                   "Vortaline\r\n1000\r\n%D\\Keldsavers\r\n%Rvortalin.scr\r\n%W\\vortalin.scr\r\n",
                   [] {
                     ParsedScript s = withHead();
                     s.directories = {"\\Keldsavers"};
                     s.pairs = {{"vortalin.scr", "\\vortalin.scr"}};
                     return s;
                   }()},
        ScriptCase{"EmptyDirectoryIsTheWindowsDirectory", kHead + "%D\n%D\\a\n", dirs({"", "\\a"})},
        ScriptCase{"CommentIsADiskPrompt", kHead + "%Comment\n", pairs({}, {{0, "omment"}})},
        ScriptCase{"LowerCaseOpensNothing", kHead + "%d\\a\n", withHead()},
        ScriptCase{"LowerCasePassedOverUntilACapital", kHead + "%d\\a D\\b\n", dirs({"\\b"})},
        ScriptCase{"OtherCapitalsPassedOver", kHead + "%XYZ D\\b\n", dirs({"\\b"})},
        ScriptCase{"RecordAcrossLines", kHead + "%\nD\\Win\n", dirs({"\\Win"})},
        ScriptCase{"RecordAcrossSeveralLines", kHead + "text %\nmore text\n\nDir\n", dirs({"ir"})},
        ScriptCase{"CapitalsWhileIdleOpenNothing", kHead + "Do Read Write Copy\n", withHead()},
        ScriptCase{"PercentTwiceStillOpens", kHead + "%%D\\a\n", dirs({"\\a"})},
        ScriptCase{"PercentInsideAValueIsText", kHead + "%D\\50%Done\n", dirs({"\\50%Done"})},
        ScriptCase{"BlanksAndTabsKept", kHead + "%R file \t\n%W\\f\n", pairs({{" file \t", "\\f"}})},
        ScriptCase{"WriteWithoutReadHasNoSource", kHead + "%W\\a\n", pairs({{"", "\\a"}})},
        ScriptCase{"SecondReadWins", kHead + "%Rone\n%Rtwo\n%W\\d\n", pairs({{"two", "\\d"}})},
        ScriptCase{"ReadWithoutWriteNotCounted", kHead + "%W\\a\n%Rorphan\n", pairs({{"", "\\a"}})},
        ScriptCase{"PromptBelongsToTheNextPair", kHead + "%Ra\n%W\\a\n%CDisk 2\n%Rb\n%W\\b\n",
                   pairs({{"a", "\\a"}, {"b", "\\b"}}, {{1, "Disk 2"}})},
        ScriptCase{"PromptAfterTheLastPair", kHead + "%W\\a\n%CLast\n", pairs({{"", "\\a"}}, {{1, "Last"}})},
        ScriptCase{"TwoPromptsBeforeOnePair", kHead + "%COne\n%CTwo\n%W\\a\n",
                   pairs({{"", "\\a"}}, {{0, "One"}, {0, "Two"}})},
        ScriptCase{"LastRecordEndedByTheFile", kHead + "%D\\a\n%D\\last", dirs({"\\a", "\\last"})},
        ScriptCase{"EmptyValueAtTheEnd", kHead + "%C", pairs({}, {{0, ""}})},
        ScriptCase{"LoneCarriageReturnDropped", kHead + "%D\\a\rb\n", dirs({"\\ab"})},
        ScriptCase{"CarriageReturnsDroppedInTheHead", "Vort\raline\r\r\n10\r00\n", head("Vortaline", 1000)},
        ScriptCase{"CtrlZEndsTheScript", kHead + "%D\\ab\x1A" "c\n%D\\x\n", dirs({"\\ab"})},
        ScriptCase{"CtrlZBeforeARecord", kHead + "%D\\a\n\x1A%D\\b\n", dirs({"\\a"})},
        ScriptCase{"CtrlZInTheName", std::string("Vort\x1A" "aline\n1000\n"), head("Vort", 0)},
        ScriptCase{"FileEndsInTheName", "Vort", head("Vort", 0)},
        ScriptCase{"EmptyFile", "", head("", 0)},
        ScriptCase{"TotalWithBlanksAndAWord", "P\n  12345 bytes\n", head("P", 12345)},
        ScriptCase{"TotalNegative", "P\n-5\n", head("P", -5)},
        ScriptCase{"TotalWithPlus", "P\n+7\n", head("P", 7)},
        ScriptCase{"TotalLettersOnly", "P\nabc\n", head("P", 0)},
        ScriptCase{"TotalEmpty", "P\n\n", head("P", 0)},
        ScriptCase{"TotalTabbed", "P\n\t42\n", head("P", 42)},
        ScriptCase{"TotalBeyondInt32StaysAtTheTop", "P\n99999999999\n", head("P", 2147483647)},
        ScriptCase{"TotalBelowInt32StaysAtTheBottom", "P\n-99999999999\n", head("P", -2147483647 - 1)},
        ScriptCase{"RecordsInTheHeadAreJustText", "%D\\a\n%D\\b\n%D\\c\n", [] {
                     ParsedScript s = head("%D\\a", 0);
                     s.directories = {"\\c"};
                     return s;
                   }()}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.label); });

class SetupScriptFile : public testing::Test {
 protected:
  SetupScriptFile() : current_(dir_.path()) {}
  TempDir dir_;
  ScopedCurrentDir current_;
};

TEST_F(SetupScriptFile, AMissingFileFailsAndLeavesTheRecordAsItWas) {
  ASSERT_TRUE(parseScriptText(kHead + "%D\\kept\n"));
  EXPECT_FALSE(parseSetupScript("setupNT.xdt"));
  EXPECT_EQ(parsedScript(), dirs({"\\kept"}));
}

TEST_F(SetupScriptFile, ADirectoryOfThatNameFails) {
  dir_.makeDir("setupNT.xdt");
  EXPECT_FALSE(parseSetupScript("setupNT.xdt"));
}

TEST_F(SetupScriptFile, TheNameMatchesWhateverItsCase) {
  dir_.write("SETUPNT.XDT", kHead + "%D\\nt\n");
  ASSERT_TRUE(parseSetupScript("setupNT.xdt"));
  EXPECT_EQ(parsedScript(), dirs({"\\nt"}));
}

TEST_F(SetupScriptFile, EachParseStartsFromAnEmptyRecord) {
  ASSERT_TRUE(parseScriptText(kHead + "%D\\first\n%Rsrc\n%W\\dst\n%Cdisk\n"));
  ASSERT_TRUE(parseScriptText("Second\n5\n%Rorphan\n"));
  EXPECT_EQ(parsedScript(), head("Second", 5));
  EXPECT_STREQ(setupScript.directories[0], "");
  EXPECT_STREQ(setupScript.copyPairs[0].destination, "");
}

}  // namespace
