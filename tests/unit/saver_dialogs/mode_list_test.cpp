// The mode list of "DIALOG_1": its lines from the kit's detection on a fake
// display, the compaction of the kit's list, the notification rule and
// what happens when nothing matches.
#include <gtest/gtest.h>

#include <algorithm>

#include "config_dialog_fixture.h"
#include "saver/config_dialog.h"
#include "saver/settings.h"

namespace {

using ModeList = ConfigDialogTest;

std::vector<int> listEntries(const DetectedModeList* list, int count) {
  std::vector<int> entries;
  for (int i = 0; i < count; ++i) entries.push_back(list[i]);
  return entries;
}

const std::vector<std::string> kNoModeLines = {"No graphics modes", "Select a different color depth",
                                               "Or enable some graphics drivers."};

// ------------------------------------------------------------- the lines

struct LinesCase {
  const char* name;
  std::vector<ProbedDisplayMode> display;
  std::int32_t depthButton;
  std::vector<std::string> lines;
};
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class ModeListLines : public ConfigDialogTest, public testing::WithParamInterface<LinesCase> {};

// Name, two blanks, the pages with " Page" or " Pages", two blanks, the
// driver's file; only modes of the checked depth, in the kit's order.
TEST_P(ModeListLines, NameEachModeOfTheCheckedDepthWithPagesAndDriver) {
  useDisplay(GetParam().display);
  saverSettings.colorDepthId = GetParam().depthButton;
  runConfigDialog([](HWND dialog) {
    EXPECT_EQ(modeLines(dialog), GetParam().lines);
    EXPECT_TRUE(item(dialog, 150).enabled);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Displays, ModeListLines,
    testing::Values(
        // Every mode up to the display's size, whether the display lists it or not.
        LinesCase{"sixteen_bits",
                  kPlainDisplay,
                  154,
                  {"320 x 200 VGA 64K color  2 Pages  VBE16.DRV", "320 x 240 VGA 64K color  2 Pages  VBE16.DRV",
                   "320 x 400 VGA 64K color  2 Pages  VBE16.DRV", "320 x 480 VGA 64K color  2 Pages  VBE16.DRV",
                   "400 x 300 VGA 64K color  2 Pages  VBE16.DRV", "512 x 384 VGA 64K color  2 Pages  VBE16.DRV",
                   "640 x 350 SVGA 64K color  2 Pages  VBE16.DRV", "640 x 400 SVGA 64K color  2 Pages  VBE16.DRV",
                   "640 x 480 SVGA 64K color  2 Pages  ACCEL16.DRV"}},
        // One page and several, in both spellings.
        LinesCase{"eight_bits_pages",
                  {{320, 480, 8, 60}},
                  152,
                  {"320 x 200 VGA 256 color  1 Page  VGA8.DRV", "320 x 240 VGA 256 color  3 Pages  VGAX8.DRV",
                   "320 x 400 VGA 256 color  2 Pages  VGAX8.DRV", "320 x 480 VGA 256 color  1 Page  VGAX8.DRV"}},
        LinesCase{"fifteen_bits",
                  kSmallDisplay,
                  153,
                  {"320 x 200 VGA 32K color  2 Pages  VBE15.DRV", "320 x 240 VGA 32K color  2 Pages  VBE15.DRV"}},
        LinesCase{"twenty_four_bits",
                  kPlainDisplay,
                  155,
                  {"320 x 200 VGA 16M color  2 Pages  VBE24.DRV", "320 x 240 VGA 16M color  2 Pages  VBE24.DRV",
                   "320 x 400 VGA 16M color  2 Pages  VBE24.DRV", "320 x 480 VGA 16M color  2 Pages  VBE24.DRV",
                   "400 x 300 VGA 16M color  2 Pages  VBE24.DRV", "512 x 384 VGA 16M color  2 Pages  VBE24.DRV",
                   "640 x 350 SVGA 16M color  2 Pages  VBE24.DRV", "640 x 400 SVGA 16M color  2 Pages  VBE24.DRV",
                   "640 x 480 SVGA 16M color  2 Pages  LINEAR24.DRV"}},
        LinesCase{"thirty_two_bits_wide",
                  {{1280, 720, 32, 60}},
                  156,
                  {"320 x 200 VGA 16M color 32-bit  2 Pages  VBE32.DRV",
                   "320 x 240 VGA 16M color 32-bit  2 Pages  VBE32.DRV",
                   "320 x 400 VGA 16M color 32-bit  2 Pages  VBE32.DRV",
                   "320 x 480 VGA 16M color 32-bit  2 Pages  VBE32.DRV",
                   "400 x 300 VGA 16M color 32-bit  2 Pages  VBE32.DRV",
                   "512 x 384 VGA 16M color 32-bit  2 Pages  VBE32.DRV",
                   "640 x 350 SVGA 16M color 32-bit  2 Pages  VBE32.DRV",
                   "640 x 400 SVGA 16M color 32-bit  2 Pages  VBE32.DRV",
                   "640 x 480 SVGA 16M color 32-bit  2 Pages  ACCEL32.DRV",
                   "800 x 600 SVGA 16M color 32-bit  2 Pages  ACCEL32.DRV",
                   "1280 x 720 Wide 16M color 32-bit  2 Pages  LINEAR32.DRV"}}),
    [](const testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

// Each driver box hands its own driver to the kit: with one box alone
// checked, every line names that driver.
struct OneDriverCase {
  const char* name;
  std::int16_t SaverSettings::*flag;
  const char* driverFile;
};
void PrintTo(const OneDriverCase& c, std::ostream* os) { *os << c.name; }

class OneDriver : public ConfigDialogTest, public testing::WithParamInterface<OneDriverCase> {};

TEST_P(OneDriver, ListsOnlyTheModesOfThatDriver) {
  for (std::int16_t SaverSettings::*flag :
       {&SaverSettings::driverFullscreenDib, &SaverSettings::driverVbe, &SaverSettings::driverVbeAf,
        &SaverSettings::driverVga, &SaverSettings::driverModeX, &SaverSettings::driverDirectDraw,
        &SaverSettings::driverWinDirect, &SaverSettings::driverLinear})
    saverSettings.*flag = 0;
  saverSettings.*GetParam().flag = 1;
  saverSettings.colorDepthId = 152;
  useDisplay({{640, 480, 8, 60}});
  runConfigDialog([](HWND dialog) {
    const std::vector<std::string> lines = modeLines(dialog);
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(item(dialog, 150).enabled);
    const std::string ending = std::string("  ") + GetParam().driverFile;
    for (const std::string& line : lines)
      EXPECT_EQ(line.substr(line.size() - std::min(line.size(), ending.size())), ending) << line;
  });
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, OneDriver,
    testing::Values(OneDriverCase{"full_screen_dib", &SaverSettings::driverFullscreenDib, "FDIB8.DRV"},
                    OneDriverCase{"vesa_vbe", &SaverSettings::driverVbe, "VBE8.DRV"},
                    OneDriverCase{"vesa_vbe_af", &SaverSettings::driverVbeAf, "ACCEL8.DRV"},
                    OneDriverCase{"standard_vga", &SaverSettings::driverVga, "VGA8.DRV"},
                    OneDriverCase{"mode_x", &SaverSettings::driverModeX, "VGAX8.DRV"},
                    OneDriverCase{"direct_draw", &SaverSettings::driverDirectDraw, "DDRAW8.DRV"},
                    OneDriverCase{"win_direct", &SaverSettings::driverWinDirect, "WDIR8.DRV"},
                    OneDriverCase{"linear", &SaverSettings::driverLinear, "LINEAR8.DRV"}),
    [](const testing::TestParamInfo<OneDriverCase>& info) { return std::string(info.param.name); });

// The drivers are enabled only while the list is filled: after every
// refill the kit names no driver for any mode.
TEST_F(ModeList, EveryRefillLeavesNoDriverEnabled) {
  runConfigDialog([](HWND dialog) {
    EXPECT_STREQ(queryModeDriver(49), "Invalid graphics mode");
    clickItem(dialog, 156);
    EXPECT_STREQ(queryModeDriver(49), "Invalid graphics mode");
    clickItem(dialog, 160);
    EXPECT_STREQ(queryModeDriver(49), "Invalid graphics mode");
  });
}

// ------------------------------------------------------------ compaction

// Entry i of the list is the mode on line i; behind the matching modes the
// list keeps what the kit wrote, and its end mark stays where it was.
TEST_F(ModeList, CompactsTheKitsListInPlace) {
  useDisplay(kSmallDisplay);
  runConfigDialog([](HWND dialog) {
    ASSERT_EQ(saverSettings.modeList, queryDetectedModes());
    EXPECT_EQ(modeLines(dialog).size(), 2u);
    // Detected: 0 to 4 (320 x 200) and 5 to 9 (320 x 240), each at every depth.
    EXPECT_EQ(listEntries(saverSettings.modeList, 11), (std::vector<int>{2, 7, 2, 3, 4, 5, 6, 7, 8, 9, 255}));
    clickItem(dialog, 156);
    EXPECT_EQ(listEntries(saverSettings.modeList, 11), (std::vector<int>{4, 9, 2, 3, 4, 5, 6, 7, 8, 9, 255}));
  });
}

// --------------------------------------------------- the notification rule

TEST_F(ModeList, AClickAfterARefillTakesItsLineDespiteTheIgnoredFocus) {
  useDisplay(kSmallDisplay);
  runConfigDialog([](HWND dialog) {
    EXPECT_EQ(modeListArmed, 0);
    headless::clickListLine(GetDlgItem(dialog, 150), 1);
    EXPECT_EQ(modeListArmed, 1);
    EXPECT_EQ(pendingMode, saverSettings.modeList[1]);
    EXPECT_EQ(itemText(dialog, 151), queryModeName(pendingMode));
    EXPECT_EQ(itemText(dialog, 151), "320 x 240 VGA 64K color");
    EXPECT_TRUE(isDirty(dialog));
    // The record waits for "Apply".
    EXPECT_EQ(saverSettings.modeNumber, 49);
  });
}

TEST_F(ModeList, TabbingInAndOutTakesNothingButMarksTheDialogDirty) {
  runConfigDialog([](HWND dialog) {
    HWND list = GetDlgItem(dialog, 150);
    headless::focus(list);
    EXPECT_TRUE(item(dialog, 150).focused);
    EXPECT_FALSE(isDirty(dialog)) << "the focus after a refill is ignored";
    headless::pressKey(dialog, VK_TAB);
    EXPECT_FALSE(item(dialog, 150).focused);
    EXPECT_EQ(pendingMode, 49);
    EXPECT_EQ(itemText(dialog, 151), "640 x 480 SVGA 64K color");
    EXPECT_TRUE(isDirty(dialog));
  });
}

// The one ignored notification answers 1; the others 0.
TEST_F(ModeList, TheIgnoredNotificationAnswersOne) {
  runConfigDialog([](HWND dialog) {
    LPARAM list = reinterpret_cast<LPARAM>(GetDlgItem(dialog, 150));
    EXPECT_EQ(configDialogProc(dialog, WM_COMMAND, MAKEWPARAM(150, LBN_SETFOCUS), list), 1);
    EXPECT_EQ(configDialogProc(dialog, WM_COMMAND, MAKEWPARAM(150, LBN_KILLFOCUS), list), 0);
    EXPECT_EQ(configDialogProc(dialog, WM_COMMAND, MAKEWPARAM(150, LBN_SETFOCUS), list), 0);
  });
}

// Each refill that finds modes arms the list again.
TEST_F(ModeList, EveryRefillIgnoresTheNextNotificationAgain) {
  runConfigDialog([](HWND dialog) {
    headless::clickListLine(GetDlgItem(dialog, 150), 0);
    clickItem(dialog, 156);
    EXPECT_EQ(modeListArmed, 0);
    EXPECT_EQ(item(dialog, 150).selection, LB_ERR);
    clickItem(dialog, 154);
    headless::clickListLine(GetDlgItem(dialog, 150), 0);
    EXPECT_EQ(modeListArmed, 1);
    EXPECT_EQ(pendingMode, 2);
  });
}

// After a refill no line is chosen, and the label and the pending mode
// still name the earlier choice, even of another depth.
TEST_F(ModeList, ARefillKeepsThePendingModeForApply) {
  useDisplay(kSmallDisplay);
  runConfigDialog([](HWND dialog) {
    headless::clickListLine(GetDlgItem(dialog, 150), 1);
    clickItem(dialog, 155);
    EXPECT_EQ(item(dialog, 150).selection, LB_ERR);
    EXPECT_EQ(pendingMode, 7);
    EXPECT_EQ(itemText(dialog, 151), "320 x 240 VGA 64K color");
    clickItem(dialog, 113);
  });
  EXPECT_EQ(saverSettings.modeNumber, 7);
  EXPECT_EQ(saverSettings.colorDepthId, 155);
}

// ------------------------------------------------------- nothing matches

// Drivers and depth are set up so that a line can be picked, then one
// last choice leaves nothing to list.
struct NoModesCase {
  const char* name;
  std::vector<int> setUp;
  std::int32_t picked;  // the mode on line 1 after the set-up
  int last;
};
void PrintTo(const NoModesCase& c, std::ostream* os) { *os << c.name; }

class NoModes : public ConfigDialogTest, public testing::WithParamInterface<NoModesCase> {};

TEST_P(NoModes, ShowsThreeLinesDisablesTheListAndKeepsThePendingMode) {
  const NoModesCase& c = GetParam();
  useDisplay({{800, 600, 32, 60}});
  runConfigDialog([&](HWND dialog) {
    for (int id : c.setUp) clickItem(dialog, id);
    headless::clickListLine(GetDlgItem(dialog, 150), 1);
    ASSERT_EQ(pendingMode, c.picked);
    ASSERT_EQ(modeListArmed, 1);
    clickItem(dialog, c.last);
    EXPECT_EQ(modeLines(dialog), kNoModeLines);
    EXPECT_FALSE(item(dialog, 150).enabled);
    EXPECT_EQ(modeListArmed, 1) << "left as it was";
    EXPECT_EQ(pendingMode, c.picked);
    EXPECT_EQ(itemText(dialog, 151), queryModeName(c.picked));
    clickItem(dialog, 113);
  });
  EXPECT_EQ(saverSettings.modeNumber, c.picked);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, NoModes,
    testing::Values(NoModesCase{"every_driver_off", {160, 161, 162, 163, 164, 165, 166}, 54, 167},
                    // WinDirect alone offers only the display's own 32 bits.
                    NoModesCase{"a_depth_no_driver_offers", {160, 161, 162, 163, 164, 165, 167, 156}, 9, 154}),
    [](const testing::TestParamInfo<NoModesCase>& info) { return std::string(info.param.name); });

TEST_F(ModeList, AListOfNoModesComesBackWithTheDrivers) {
  useDisplay(kSmallDisplay);
  runConfigDialog([](HWND dialog) {
    for (int id = 160; id <= 167; ++id) clickItem(dialog, id);
    ASSERT_FALSE(item(dialog, 150).enabled);
    clickItem(dialog, 160);
    EXPECT_TRUE(item(dialog, 150).enabled);
    EXPECT_EQ(modeLines(dialog), (std::vector<std::string>{"320 x 200 VGA 64K color  2 Pages  FDIB16.DRV",
                                                           "320 x 240 VGA 64K color  2 Pages  FDIB16.DRV"}));
    EXPECT_EQ(modeListArmed, 0);
  });
}

TEST_F(ModeList, ADepthNoButtonGivesMatchesNothing) {
  saverSettings.colorDepthId = 100;
  runConfigDialog([](HWND dialog) {
    EXPECT_EQ(modeLines(dialog), kNoModeLines);
    EXPECT_FALSE(item(dialog, 150).enabled);
  });
}

TEST_F(ModeList, ADisplayThatCannotBeAskedOffersNoModes) {
  useDisplay({});
  runConfigDialog([](HWND dialog) { EXPECT_EQ(modeLines(dialog), kNoModeLines); });
}

}  // namespace
