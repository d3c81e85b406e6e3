#include <gtest/gtest.h>
#include <win32/headless.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "setup/install_log.h"
#include "temp_dir.h"

namespace {

std::string le32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}
std::string names(std::initializer_list<std::string> list) {
  std::string bytes;
  for (const std::string& name : list) bytes += name + '\0';
  return bytes;
}

struct LogCase {
  const char* label;
  std::optional<std::string> before;  // no file when empty
  const char* product;
  std::string after;
};
void PrintTo(const LogCase& c, std::ostream* os) { *os << c.label; }

const std::string k19 = "ABCDEFGHIJKLMNOPQRS";

class InstallLog : public testing::TestWithParam<LogCase> {
 protected:
  InstallLog() : current_(dir_.path()) {}
  TempDir dir_;
  ScopedCurrentDir current_;
};

TEST_P(InstallLog, ListsTheProductOnce) {
  if (GetParam().before) dir_.write("install.log", *GetParam().before);
  EXPECT_EQ(recordInstalledProduct(GetParam().product), 0);
  EXPECT_EQ(dir_.read("install.log"), GetParam().after);
  EXPECT_TRUE(headless::shownMessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Setup, InstallLog,
    testing::Values(
        LogCase{"NewFile", std::nullopt, "Vortaline", le32(1) + names({"Vortaline"})},
        LogCase{"AlreadyListed", le32(1) + names({"Vortaline"}), "Vortaline", le32(1) + names({"Vortaline"})},
        LogCase{"ListedSecond", le32(2) + names({"Other", "Vortaline"}), "Vortaline",
                le32(2) + names({"Other", "Vortaline"})},
        LogCase{"SecondProduct", le32(1) + names({"Other"}), "Vortaline", le32(2) + names({"Other", "Vortaline"})},
        LogCase{"CaseMakesAnotherProduct", le32(1) + names({"VORTALINE"}), "Vortaline",
                le32(2) + names({"VORTALINE", "Vortaline"})},
        LogCase{"PrefixIsAnotherProduct", le32(1) + names({"Vortal"}), "Vortaline",
                le32(2) + names({"Vortal", "Vortaline"})},
        LogCase{"CountZero", le32(0), "Vortaline", le32(1) + names({"Vortaline"})},
        // A count below 0 counts no name either: the product becomes the
        // first, and is listed.
        LogCase{"NegativeCountStartsTheListWithTheProduct", le32(-2) + names({"Vortaline"}), "Vortaline",
                le32(1) + names({"Vortaline"})},
        // A 19-character name takes two reads: its characters, then its 0.
        LogCase{"NineteenCharactersUseTwoReads", le32(2) + names({k19, "Vortaline"}), "Vortaline",
                le32(3) + names({k19, "Vortaline", "Vortaline"})},
        LogCase{"NineteenCharactersFoundWithCountLeft", le32(3) + names({k19, "Vortaline"}), "Vortaline",
                le32(3) + names({k19, "Vortaline"})},
        // A longer one is cut after 19; the rest is read as a name of its own.
        LogCase{"RestOfALongNameReadAsAName", le32(2) + names({k19 + "Vortaline"}), "Vortaline",
                le32(2) + names({k19 + "Vortaline"})},
        LogCase{"ItsFirstNineteenCharactersMatchAsAName", le32(1) + names({k19 + "Vortaline"}), "ABCDEFGHIJKLMNOPQRS",
                le32(1) + names({k19 + "Vortaline"})},
        LogCase{"ShortFileWithoutTheProductUnchanged", le32(3) + names({"Other"}), "Vortaline",
                le32(3) + names({"Other"})},
        LogCase{"ShortFileWithTheProductUnchanged", le32(3) + names({"Vortaline"}), "Vortaline",
                le32(3) + names({"Vortaline"})},
        LogCase{"NameCutByTheEndUnchanged", le32(1) + "Oth", "Vortaline", le32(1) + "Oth"},
        LogCase{"CountCutByTheEndUnchanged", std::string("\x01\x00", 2), "Vortaline", std::string("\x01\x00", 2)},
        LogCase{"EmptyFileUnchanged", std::string(), "Vortaline", std::string()},
        // Bytes behind the counted names (a name cut off while it was being
        // written, a name whose count never was) give way to the new name.
        LogCase{"CutNameBehindTheCountedOnesGivesWay", le32(1) + names({"Other"}) + "Vor", "Vortaline",
                le32(2) + names({"Other", "Vortaline"})},
        LogCase{"StrayNamesBehindCountZeroGiveWay", le32(0) + names({"Other"}), "Vortaline",
                le32(1) + names({"Vortaline"})},
        LogCase{"JunkLongerThanTheNameGoesWhole", le32(1) + names({"Other"}) + std::string(40, 'j'), "Vortaline",
                le32(2) + names({"Other", "Vortaline"})},
        LogCase{"StrayCopyOfTheProductIsNoListing", le32(1) + names({"Other", "Vortaline"}), "Vortaline",
                le32(2) + names({"Other", "Vortaline"})},
        // A long name that its last counted read only begins stays whole.
        LogCase{"LongLastNameStaysWhole", le32(1) + names({k19 + "Vortaline"}) + "junk", "Other",
                le32(2) + names({k19 + "Vortaline", "Other"})},
        LogCase{"LongLastNameCutByTheEndUnchanged", le32(1) + k19 + "Vort", "Other", le32(1) + k19 + "Vort"}),
    [](const testing::TestParamInfo<LogCase>& info) { return std::string(info.param.label); });

// The files that once ended up without the product while the call said 0.
class BytesBehindTheCountedNames : public testing::TestWithParam<std::string> {};

TEST_P(BytesBehindTheCountedNames, LeaveTheProductListed) {
  TempDir dir;
  ScopedCurrentDir current(dir.path());
  dir.write("install.log", GetParam());
  ASSERT_EQ(recordInstalledProduct("Vortaline"), 0);
  const std::string once = dir.read("install.log");
  ASSERT_EQ(once.back(), '\0');
  EXPECT_EQ(recordInstalledProduct("Vortaline"), 0);
  EXPECT_EQ(dir.read("install.log"), once) << "a listed product is never written again";
}

INSTANTIATE_TEST_SUITE_P(Setup, BytesBehindTheCountedNames,
                         testing::Values(le32(1) + names({"Other"}) + "Vor", le32(0) + names({"Other", "More"})));

TEST(InstallLogFile, ANewFileIsTheNameAndFiveBytes) {
  TempDir dir;
  ScopedCurrentDir current(dir.path());
  ASSERT_EQ(recordInstalledProduct("ABCDEFGHIJKLMNO"), 0);
  EXPECT_EQ(dir.read("install.log").size(), 15u + 5u);
}

TEST(InstallLogFile, AnExistingFileIsFoundWhateverItsCase) {
  TempDir dir;
  ScopedCurrentDir current(dir.path());
  dir.write("INSTALL.LOG", le32(1) + names({"Other"}));
  ASSERT_EQ(recordInstalledProduct("Vortaline"), 0);
  EXPECT_EQ(dir.read("INSTALL.LOG"), le32(2) + names({"Other", "Vortaline"}));
  EXPECT_FALSE(dir.exists("install.log"));
}

TEST(InstallLogFile, NeitherOpenableNorCreatableShowsTheErrorAndFails) {
  TempDir dir;
  ScopedCurrentDir current(dir.path());
  dir.makeDir("install.log");
  EXPECT_EQ(recordInstalledProduct("Vortaline"), 1);
  const auto& boxes = headless::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, nullptr);
  EXPECT_EQ(boxes[0].text, "Error: Could not create install.log.");
  EXPECT_EQ(boxes[0].caption, "Fatal Error");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONERROR));
}

TEST(InstallLogFile, AListThatCannotBeReadIsNeverStartedOver) {
  TempDir dir;
  ScopedCurrentDir current(dir.path());
  const std::string listed = le32(1) + names({"Other"});
  dir.write("install.log", listed);
  namespace fs = std::filesystem;
  fs::permissions(dir.file("install.log"), fs::perms::owner_write);
  if (std::ifstream(dir.file("install.log")).is_open()) GTEST_SKIP() << "this user may read any file";
  EXPECT_EQ(recordInstalledProduct("Vortaline"), 1);
  ASSERT_EQ(headless::shownMessageBoxes().size(), 1u);
  EXPECT_EQ(headless::shownMessageBoxes()[0].text, "Error: Could not create install.log.");
  fs::permissions(dir.file("install.log"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(dir.read("install.log"), listed);
}

}  // namespace
