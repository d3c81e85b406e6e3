#include "resource_table.h"

#include <gtest/gtest.h>

namespace {

const win32::ControlTemplate kControls[] = {
    {1, "button", "OK", 10, 20, 50, 14, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 0},
};
const win32::DialogTemplate kDialogs[] = {
    {"LOOKUP_TEST", "Caption", "MS Sans Serif", 8, 0, 0, 100, 50, DS_MODALFRAME, 0, kControls, 1},
};
const unsigned char kIconBytes[] = {0, 0, 1, 0};
const win32::IconResource kIcons[] = {{"LOOKUPICON", kIconBytes, sizeof kIconBytes}};
const win32::ResourceTable kTable = {kDialogs, 1, kIcons, 1};

class ResourceTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { win32::registerResources(kTable); }
};

TEST_F(ResourceTableTest, FindsDialogsWhateverTheCase) {
  EXPECT_EQ(win32::findDialogTemplate("LOOKUP_TEST"), &kDialogs[0]);
  EXPECT_EQ(win32::findDialogTemplate("lookup_test"), &kDialogs[0]);
  EXPECT_EQ(win32::findDialogTemplate("Lookup_Test"), &kDialogs[0]);
}

TEST_F(ResourceTableTest, FindsIconsWhateverTheCase) {
  EXPECT_EQ(win32::findIcon("lookupIcon"), &kIcons[0]);
  EXPECT_EQ(win32::findIcon("LOOKUPICON")->size, sizeof kIconBytes);
}

TEST_F(ResourceTableTest, AbsentNamesAndOrdinalsGiveNull) {
  EXPECT_EQ(win32::findDialogTemplate("LOOKUP_TES"), nullptr);
  EXPECT_EQ(win32::findDialogTemplate(nullptr), nullptr);
  EXPECT_EQ(win32::findDialogTemplate(MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(win32::findIcon("LOOKUP_TEST"), nullptr);
}

}  // namespace
