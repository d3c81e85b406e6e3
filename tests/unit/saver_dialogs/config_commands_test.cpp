// The commands of "DIALOG_1": which change the record at once and which
// wait for "Apply", what marks the dialog dirty, the speed bar, the boxes
// and the ways out.
#include <gtest/gtest.h>

#include "config_dialog_fixture.h"
#include "dialog_flags.h"
#include "saver/config_dialog.h"
#include "saver/password_dialog.h"
#include "saver/settings.h"
#include "settings_file_bytes.h"

namespace {

using ConfigDialogCommands = ConfigDialogTest;

// The default record lists the same modes as depth 154, so going to 156 must change the lines and
// going back must restore them exactly. Picking a depth writes the record without making the
// dialog dirty, unlike the driver boxes below.
TEST_F(ConfigDialogCommands, AColorDepthRefillsTheListAtOnceAndLeavesTheDialogClean) {
  std::vector<std::string> before;
  runConfigDialog([&](HWND dialog) {
    before = modeLines(dialog);
    clickItem(dialog, 156);
    EXPECT_EQ(saverSettings.colorDepthId, 156);
    for (int id = 152; id <= 156; ++id) EXPECT_EQ(isChecked(dialog, id), id == 156) << id;
    EXPECT_NE(modeLines(dialog), before);
    EXPECT_FALSE(isDirty(dialog));
    clickItem(dialog, 154);
    EXPECT_EQ(modeLines(dialog), before);
  });
}

class DriverBox : public ConfigDialogTest, public testing::WithParamInterface<BoxFlag> {};

// The default record has these flags at 1, so the first click clears the flag and the second sets
// it.
TEST_P(DriverBox, FlipsItsFlagAtOnceAndRefillsTheList) {
  const BoxFlag& box = GetParam();
  runConfigDialog([&](HWND dialog) {
    clickItem(dialog, box.id);
    EXPECT_FALSE(isChecked(dialog, box.id));
    EXPECT_EQ(saverSettings.*box.flag, 0);
    EXPECT_TRUE(isDirty(dialog));
    EXPECT_EQ(modeListArmed, 0) << "a refill arms the list again";
    clickItem(dialog, box.id);
    EXPECT_TRUE(isChecked(dialog, box.id));
    EXPECT_EQ(saverSettings.*box.flag, 1);
  });
  // Neither the flips nor the closing "Ok" of runConfigDialog creates a settings file.
  EXPECT_FALSE(fileExists());
}

INSTANTIATE_TEST_SUITE_P(Drivers, DriverBox, testing::ValuesIn(driverBoxes()));

// A flag of the file may hold 2: one click gives a plain 0 or 1.
TEST_F(ConfigDialogCommands, ADriverBoxStoresZeroOrOne) {
  saverSettings.driverVga = 2;
  runConfigDialog([](HWND dialog) {
    // Only the value 1 shows as checked, so 2 opens unchecked. The click then turns the box on and
    // stores 1; treating 2 as set would have cleared it to 0.
    EXPECT_FALSE(isChecked(dialog, 163));
    clickItem(dialog, 163);
    EXPECT_EQ(saverSettings.driverVga, 1);
  });
}

// The record keeps the button's own id, 402 or 403, rather than an index, and the two exclude each
// other.
TEST_F(ConfigDialogCommands, ColorModeIsTakenAtOnce) {
  runConfigDialog([](HWND dialog) {
    clickItem(dialog, 402);
    EXPECT_EQ(saverSettings.colorMode, 402);
    EXPECT_TRUE(isChecked(dialog, 402));
    EXPECT_FALSE(isChecked(dialog, 403));
    EXPECT_TRUE(isDirty(dialog));
    clickItem(dialog, 403);
    EXPECT_EQ(saverSettings.colorMode, 403);
    EXPECT_FALSE(isChecked(dialog, 402));
  });
}

// The default flag is 0, so the first click checks the box and enables button 171, and the second
// undoes both. No "Apply" is sent, yet the record follows both clicks.
TEST_F(ConfigDialogCommands, PasswordEnabledIsTakenAtOnceAndGovernsChangePassword) {
  runConfigDialog([](HWND dialog) {
    clickItem(dialog, 170);
    EXPECT_TRUE(isChecked(dialog, 170));
    EXPECT_TRUE(item(dialog, 171).enabled);
    EXPECT_EQ(saverSettings.passwordEnabled, 1);
    EXPECT_TRUE(isDirty(dialog));
    clickItem(dialog, 170);
    EXPECT_FALSE(isChecked(dialog, 170));
    EXPECT_FALSE(item(dialog, 171).enabled);
    EXPECT_EQ(saverSettings.passwordEnabled, 0);
  });
}

class AppliedBox : public ConfigDialogTest, public testing::WithParamInterface<BoxFlag> {};

TEST_P(AppliedBox, WaitsForApply) {
  const BoxFlag& box = GetParam();
  // Read before the dialog opens, so it is the default, which must be 0 or 1 for 1 - before to be
  // the flipped value. For showCubes it is 1: the click clears box 507, the record stays 1, and
  // "Apply" stores 0.
  const std::int16_t before = saverSettings.*box.flag;
  runConfigDialog([&](HWND dialog) {
    clickItem(dialog, box.id);
    EXPECT_NE(isChecked(dialog, box.id), before == 1);
    EXPECT_TRUE(isDirty(dialog));
    EXPECT_EQ(saverSettings.*box.flag, before);
    clickItem(dialog, 113);
    EXPECT_EQ(saverSettings.*box.flag, 1 - before);
    EXPECT_FALSE(isDirty(dialog));
  });
}

INSTANTIATE_TEST_SUITE_P(Boxes, AppliedBox, testing::ValuesIn(appliedBoxes()));

// The edit fields' focus notifications count as changes.
class CountField : public ConfigDialogTest, public testing::WithParamInterface<int> {};

TEST_P(CountField, AClickWithoutTypingMarksTheDialogDirty) {
  runConfigDialog([](HWND dialog) {
    clickItem(dialog, GetParam());
    EXPECT_TRUE(item(dialog, GetParam()).focused);
    EXPECT_TRUE(isDirty(dialog));
  });
}

INSTANTIATE_TEST_SUITE_P(Fields, CountField, testing::Values(200, 602));

TEST_F(ConfigDialogCommands, TypedCountsWaitForApply) {
  runConfigDialog([](HWND dialog) {
    retype(dialog, 200, "300");
    retype(dialog, 602, "40");
    EXPECT_EQ(saverSettings.starCount, 120);
    EXPECT_EQ(saverSettings.objectCount, 70);
    clickItem(dialog, 113);
    EXPECT_EQ(saverSettings.starCount, 300);
    EXPECT_EQ(saverSettings.objectCount, 40);
  });
}

// ---------------------------------------------------------------- speed bar

struct SpeedCase {
  const char* name;
  std::int16_t start;
  int code;  // or -1 for a drag of the thumb to `to`
  // Read only when code is negative; cases with a scroll code pass 0.
  int to;
  std::int16_t speed;
  // A line step or a drag marks the dialog dirty even if the speed stays put at an end of the
  // range; a page step leaves it clean.
  bool dirty;
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class SpeedBar : public ConfigDialogTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedBar, MovesTheSpeedWithinZeroToTwenty) {
  const SpeedCase& c = GetParam();
  saverSettings.speed = c.start;
  runConfigDialog([&](HWND dialog) {
    HWND bar = GetDlgItem(dialog, 190);
    if (c.code < 0) {
      headless::dragScrollThumb(bar, c.to);
    } else {
      headless::clickScrollBar(bar, c.code);
    }
    EXPECT_EQ(saverSettings.speed, c.speed);
    EXPECT_EQ(item(dialog, 190).scrollPos, c.speed);
    EXPECT_EQ(isDirty(dialog), c.dirty);
  });
}

// A line step moves the speed by one and the result is held within 0 to 20: 5 goes to 6 or 4, 20
// stays 20, 25 comes down to 20 rather than 26, and -3 comes up to 0 rather than -4.
INSTANTIATE_TEST_SUITE_P(
    Codes, SpeedBar,
    testing::Values(SpeedCase{"down_at_twenty_keeps_twenty", 20, SB_LINEDOWN, 0, 20, true},
                    SpeedCase{"up_at_zero_keeps_zero", 0, SB_LINEUP, 0, 0, true},
                    // A settings file may hold a speed outside the bar's range.
                    SpeedCase{"down_from_above_twenty_gives_twenty", 25, SB_LINEDOWN, 0, 20, true},
                    SpeedCase{"up_from_below_zero_gives_zero", -3, SB_LINEUP, 0, 0, true},
                    SpeedCase{"down_from_five", 5, SB_LINEDOWN, 0, 6, true},
                    SpeedCase{"up_from_five", 5, SB_LINEUP, 0, 4, true},
                    SpeedCase{"page_down_does_nothing", 5, SB_PAGEDOWN, 0, 5, false},
                    SpeedCase{"page_up_does_nothing", 5, SB_PAGEUP, 0, 5, false},
                    SpeedCase{"thumb_to_thirteen", 0, -1, 13, 13, true},
                    SpeedCase{"thumb_to_the_bottom", 3, -1, 20, 20, true}),
    [](const testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

// Had both messages been taken as steps of the speed bar, 4 would have become 6. The first carries
// no control handle, as a window's own scroll bar sends it, and the second names field 200;
// neither is control 190, so the speed stays.
TEST_F(ConfigDialogCommands, AScrollMessageFromAnotherSourceOnlyMarksTheDialogDirty) {
  saverSettings.speed = 4;
  runConfigDialog([](HWND dialog) {
    SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(GetDlgItem(dialog, 200)));
    EXPECT_EQ(saverSettings.speed, 4);
    EXPECT_EQ(item(dialog, 190).scrollPos, 4);
    EXPECT_TRUE(isDirty(dialog));
  });
}

// -------------------------------------------------------------- the boxes

TEST_F(ConfigDialogCommands, AboutShowsTheProductAndItsVersion) {
  // The handle is kept outside the lambda because the boxes are compared after the dialog has
  // ended; by then it serves only as a value.
  HWND owner = nullptr;
  runConfigDialog([&](HWND dialog) {
    owner = dialog;
    clickItem(dialog, 112);
    EXPECT_FALSE(isDirty(dialog));
  });
  EXPECT_EQ(shownBoxes(), (std::vector<Box>{{owner,
                                             "Vortaline\nVersion 1.1\nCopyright (c) Keldmark\nAll rights reserved.",
                                             "About", MB_OK | MB_ICONINFORMATION}}));
}

TEST_F(ConfigDialogCommands, HelpPointsToTheSupportFileAndTheMaker) {
  HWND owner = nullptr;
  runConfigDialog([&](HWND dialog) {
    owner = dialog;
    clickItem(dialog, 115);
  });
  EXPECT_EQ(shownBoxes(),
            (std::vector<Box>{
                {owner,
                 "If you are experiencing any problems with this screen saver, there are a few things you can do to "
                 "get support. First, you can read support.txt which contains common problems that people run into "
                 "and the solutions for them. Second, you can visit Keldmark on the Internet at "
                 "http://www.keldmark.example/ and contact our support department.",
                 "Help", MB_OK | MB_ICONINFORMATION}}));
}

TEST_F(ConfigDialogCommands, ChangePasswordOpensTheOwnedPasswordDialog) {
  // Button 171 is disabled while this flag is 0, so it is set before the dialog opens rather than
  // by clicking box 170, which would make the dialog dirty.
  saverSettings.passwordEnabled = 1;
  HWND owner = nullptr;
  runConfigDialog([&](HWND dialog) {
    owner = dialog;
    ASSERT_FALSE(isDirty(dialog));
    // Queued before the click because the password dialog is modal: the click returns only after
    // the inner dialog has ended, so its part must already be waiting.
    headless::queueActions({[&](HWND inner) {
      EXPECT_EQ(GetWindow(inner, GW_OWNER), owner);
      EXPECT_FALSE(IsWindowEnabled(owner));
      char caption[32];
      GetWindowTextA(inner, caption, sizeof caption);
      EXPECT_STREQ(caption, "Change password");
      clickItem(inner, IDCANCEL);
    }});
    clickItem(dialog, 171);
    EXPECT_TRUE(IsWindowEnabled(dialog));
    // The dialog becomes dirty although the password dialog was cancelled, so it is the button
    // press that counts.
    EXPECT_TRUE(isDirty(dialog));
  });
  EXPECT_TRUE(shownBoxes().empty());
}

// Enter gives command 1 while no push button has the focus: nothing.
TEST_F(ConfigDialogCommands, EnterDoesNothing) {
  runConfigDialog([](HWND dialog) {
    headless::pressKey(dialog, VK_RETURN);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_FALSE(isDirty(dialog));
  });
}

// ------------------------------------------------------------ the ways out

struct EndCase {
  const char* name;
  std::function<void(HWND)> end;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndingTheDialog : public ConfigDialogTest, public testing::WithParamInterface<EndCase> {};

// Changes taken at once stay in memory; nothing reaches the file.
TEST_P(EndingTheDialog, WritesNothingAndGivesZero) {
  // The file starts out with the defaults and the body then turns driverVbe off, so writing the
  // record would leave different bytes.
  writeFile(defaultsFile());
  INT_PTR result = runConfigDialog([](HWND dialog) {
    clickItem(dialog, 161);  // a driver, at once
    clickItem(dialog, 507);  // a box that waits for Apply
    retype(dialog, 602, "5");
    GetParam().end(dialog);
    // Checked inside the body because runConfigDialog clicks "Ok" on a dialog left open, which
    // would hide a way out that failed.
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(savedFile(), defaultsFile());
  // driverVbe was taken by its click and survives even "Cancel"; the other two still hold their
  // defaults because "Apply" never ran.
  EXPECT_EQ(saverSettings.driverVbe, 0);
  EXPECT_EQ(saverSettings.showCubes, 1);
  EXPECT_EQ(saverSettings.objectCount, 70);
}

// "Cancel" is disabled while the dialog is clean, so its case relies on the body having made
// changes first.
INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTheDialog,
    testing::Values(EndCase{"Ok", [](HWND dialog) { clickItem(dialog, 110); }},
                    EndCase{"Cancel", [](HWND dialog) { clickItem(dialog, 111); }},
                    EndCase{"Escape", [](HWND dialog) { headless::pressKey(dialog, VK_ESCAPE); }},
                    EndCase{"CloseBox", [](HWND dialog) { EXPECT_TRUE(headless::closeWindow(dialog)); }}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
