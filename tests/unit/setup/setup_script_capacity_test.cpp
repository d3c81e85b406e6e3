// Nothing in a script, however long, writes past a field or a table.
#include <gtest/gtest.h>

#include "parsed_script.h"
#include "setup/setup_script.h"
#include "temp_dir.h"

namespace {

class SetupScriptCapacity : public testing::Test {
 protected:
  SetupScriptCapacity() : current_(dir_.path()) {}
  TempDir dir_;
  ScopedCurrentDir current_;
};

std::string repeated(const std::string& record, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += record;
  return text;
}

TEST_F(SetupScriptCapacity, ALongProductNameIsCutAndLineTwoStillRead) {
  ASSERT_TRUE(parseScriptText("ABCDEFGHIJKLMNOPQRSTUVWXYZ\n42\n%D\\a\n"));
  EXPECT_STREQ(setupScript.productName, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(setupScript.totalBytes, 42);
  EXPECT_EQ(setupScript.directoryCount, 1);
}

TEST_F(SetupScriptCapacity, LineTwoCountsOnlyItsFirstThirtyNineCharacters) {
  ASSERT_TRUE(parseScriptText("P\n" + std::string(38, ' ') + "123\n%D\\a\n"));
  EXPECT_EQ(setupScript.totalBytes, 1);
  EXPECT_EQ(setupScript.directoryCount, 1);
}

TEST_F(SetupScriptCapacity, LongValuesAreCutAndTheNextRecordIsIntact) {
  const std::string longName = "\\" + std::string(299, 'n');
  ASSERT_TRUE(parseScriptText("P\n1\n%D" + longName + "\n%R" + longName + "\n%W" + longName +
                              "\n%CVeryLongDiskLabel\n%D\\next\n"));
  ASSERT_EQ(setupScript.directoryCount, 2);
  EXPECT_EQ(std::string(setupScript.directories[0]), longName.substr(0, 255));
  EXPECT_STREQ(setupScript.directories[1], "\\next");
  EXPECT_EQ(std::string(setupScript.copyPairs[0].source), longName.substr(0, 255));
  EXPECT_EQ(std::string(setupScript.copyPairs[0].destination), longName.substr(0, 255));
  EXPECT_STREQ(setupScript.diskPrompts[0].label, "VeryLongDiskLa");
}

TEST_F(SetupScriptCapacity, DirectoriesBeyondTheTableArePassedOver) {
  ASSERT_TRUE(parseScriptText("P\n1\n" + repeated("%D\\d\n", kMaxDirectories) + "%D\\extra\n%W\\after\n"));
  EXPECT_EQ(setupScript.directoryCount, kMaxDirectories);
  EXPECT_STREQ(setupScript.directories[kMaxDirectories - 1], "\\d");
  EXPECT_EQ(setupScript.pairCount, 1);
  EXPECT_STREQ(setupScript.copyPairs[0].destination, "\\after");
}

TEST_F(SetupScriptCapacity, PairsBeyondTheTableArePassedOver) {
  ASSERT_TRUE(parseScriptText("P\n1\n" + repeated("%Rs\n%W\\d\n", kMaxCopyPairs) +
                              "%Rextra\n%W\\extra\n%CLate\n%D\\after\n"));
  EXPECT_EQ(setupScript.pairCount, kMaxCopyPairs);
  EXPECT_STREQ(setupScript.copyPairs[kMaxCopyPairs - 1].source, "s");
  EXPECT_STREQ(setupScript.copyPairs[kMaxCopyPairs - 1].destination, "\\d");
  ASSERT_EQ(setupScript.diskPromptCount, 1);
  EXPECT_EQ(setupScript.diskPrompts[0].pairIndex, kMaxCopyPairs);
  EXPECT_EQ(setupScript.directoryCount, 1);
}

TEST_F(SetupScriptCapacity, DiskPromptsBeyondTheTableArePassedOver) {
  ASSERT_TRUE(parseScriptText("P\n1\n" + repeated("%CDisk\n", kMaxDiskPrompts) + "%CExtra\n%W\\after\n"));
  EXPECT_EQ(setupScript.diskPromptCount, kMaxDiskPrompts);
  EXPECT_STREQ(setupScript.diskPrompts[kMaxDiskPrompts - 1].label, "Disk");
  EXPECT_EQ(setupScript.pairCount, 1);
}

}  // namespace
