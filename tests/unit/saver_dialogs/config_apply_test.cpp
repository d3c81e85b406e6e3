// "Apply" in "DIALOG_1": the bytes it writes, the refusals that take and
// write nothing, "Default", and a write that fails.
#include <gtest/gtest.h>

#include "config_dialog_fixture.h"
#include "saver/config_dialog.h"
#include "saver/settings.h"
#include "settings_file_bytes.h"

namespace {

using ConfigApply = ConfigDialogTest;

std::string withField(std::string file, int offset, int value) { return file.replace(offset, 2, le16(value)); }

TEST_F(ConfigApply, TheDefaultsMakeTheirEightySixBytes) {
  runConfigDialog([](HWND dialog) {
    clickItem(dialog, 201);
    clickItem(dialog, 201);
    ASSERT_TRUE(isDirty(dialog));
    clickItem(dialog, 113);
    EXPECT_FALSE(isDirty(dialog));
  });
  EXPECT_EQ(savedFile(), defaultsFile());
  EXPECT_TRUE(shownBoxes().empty());
}

TEST_F(ConfigApply, WritesTheTakenControlsAndThePendingMode) {
  useDisplay(kSmallDisplay);
  runConfigDialog([](HWND dialog) {
    headless::clickListLine(GetDlgItem(dialog, 150), 1);  // mode 7, 320 x 240
    retype(dialog, 200, "300");
    retype(dialog, 602, "12abc");
    clickItem(dialog, 201);  // rotate stars on
    clickItem(dialog, 507);  // cubes off
    clickItem(dialog, 708);  // bounce swirl 2 off
    clickItem(dialog, 161);  // VBE off, at once
    clickItem(dialog, 113);
  });
  std::string expected = defaultsFile().replace(6, 4, le32(7));
  expected = withField(expected, 16, 0);
  expected = withField(expected, 32, 300);
  expected = withField(expected, 34, 1);
  expected = withField(expected, 54, 0);
  expected = withField(expected, 60, 12);
  expected = withField(expected, 84, 0);
  EXPECT_EQ(savedFile(), expected);
  EXPECT_EQ(saverSettings.modeNumber, 7);
  EXPECT_EQ(saverSettings.objectCount, 12);
}

// Field 602 takes any text; a number is read as far as it goes.
struct CountTextCase {
  const char* text;
  std::int16_t stored;
};
void PrintTo(const CountTextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ObjectCountText : public ConfigDialogTest, public testing::WithParamInterface<CountTextCase> {};

TEST_P(ObjectCountText, IsReadAsADecimalNumber) {
  runConfigDialog([](HWND dialog) {
    SetDlgItemTextA(dialog, 602, GetParam().text);
    clickItem(dialog, 113);
    EXPECT_TRUE(shownBoxes().empty());
  });
  EXPECT_EQ(saverSettings.objectCount, GetParam().stored);
  EXPECT_EQ(savedFile().substr(60, 2), le16(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Texts, ObjectCountText,
                         testing::Values(CountTextCase{"12abc", 12}, CountTextCase{"", 0}, CountTextCase{"abc", 0},
                                         CountTextCase{"  +7", 7}, CountTextCase{"\t 42 ", 42},
                                         CountTextCase{"-0", 0}, CountTextCase{"0", 0}, CountTextCase{"999", 999},
                                         CountTextCase{"000999", 999}, CountTextCase{"5 6", 5}));

// Counts the scene cannot hold are refused before anything is taken; the
// check reads the whole number, before it would be cut to 16 bits.
struct RefusedCase {
  const char* name;
  int field;
  const char* text;
  const char* message;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedCount : public ConfigDialogTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCount, NamesTheRangeTakesNothingAndFocusesTheField) {
  const RefusedCase& c = GetParam();
  HWND owner = nullptr;
  runConfigDialog([&](HWND dialog) {
    owner = dialog;
    clickItem(dialog, 201);
    SetDlgItemTextA(dialog, c.field, c.text);
    clickItem(dialog, 113);
    EXPECT_TRUE(isDirty(dialog));
    EXPECT_TRUE(item(dialog, c.field).focused);
    // The text is selected, so typing replaces it.
    headless::typeText(GetDlgItem(dialog, c.field), "5");
    EXPECT_EQ(itemText(dialog, c.field), "5");
    EXPECT_EQ(saverSettings.rotateStars, 0);
    EXPECT_EQ(saverSettings.starCount, 120);
    EXPECT_EQ(saverSettings.objectCount, 70);
    EXPECT_FALSE(fileExists());
    clickItem(dialog, 113);
  });
  EXPECT_EQ(shownBoxes(), (std::vector<Box>{{owner, c.message, "Error", MB_OK | MB_ICONERROR}}));
  EXPECT_TRUE(fileExists());
  EXPECT_EQ(saverSettings.rotateStars, 1);
}

constexpr const char* kStarsRange = "Error: The number of stars must be from 0 to 9999.";
constexpr const char* kObjectsRange = "Error: The number of objects must be from 0 to 999.";

INSTANTIATE_TEST_SUITE_P(
    Counts, RefusedCount,
    testing::Values(RefusedCase{"stars_above_the_field", 200, "10000", kStarsRange},
                    RefusedCase{"stars_that_would_wrap_to_4464", 200, "70000", kStarsRange},
                    RefusedCase{"stars_below_zero", 200, "-1", kStarsRange},
                    RefusedCase{"stars_beyond_32_bits", 200, "99999999999999999999", kStarsRange},
                    RefusedCase{"stars_that_would_wrap_to_0_in_32_bits", 200, "-4294967296", kStarsRange},
                    RefusedCase{"objects_above_the_set", 602, "1000", kObjectsRange},
                    RefusedCase{"objects_that_would_wrap_to_5", 602, "65541", kObjectsRange},
                    RefusedCase{"objects_below_zero", 602, " -3x", kObjectsRange},
                    RefusedCase{"objects_far_below_zero", 602, "-99999999999", kObjectsRange}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigApply, TheLimitsThemselvesAreAccepted) {
  runConfigDialog([](HWND dialog) {
    retype(dialog, 200, "9999");
    retype(dialog, 602, "999");
    clickItem(dialog, 113);
    EXPECT_TRUE(shownBoxes().empty());
  });
  EXPECT_EQ(saverSettings.starCount, 9999);
  EXPECT_EQ(saverSettings.objectCount, 999);
}

// A count from a file the scene cannot hold is shown, and refused on Apply.
TEST_F(ConfigApply, BothCountsWrongReportsTheStarsFirst) {
  saverSettings.starCount = -20;
  saverSettings.objectCount = 5000;
  HWND owner = nullptr;
  runConfigDialog([&](HWND dialog) {
    owner = dialog;
    clickItem(dialog, 113);  // clean: a disabled button does nothing
    EXPECT_TRUE(shownBoxes().empty());
    clickItem(dialog, 601);
    clickItem(dialog, 113);
    EXPECT_TRUE(item(dialog, 200).focused);
  });
  EXPECT_EQ(shownBoxes(), (std::vector<Box>{{owner, kStarsRange, "Error", MB_OK | MB_ICONERROR}}));
  EXPECT_FALSE(fileExists());
}

// ------------------------------------------------------------- password

TEST_F(ConfigApply, AnEnabledPasswordNeverSetIsRefusedUntilOneIsSet) {
  HWND owner = nullptr;
  runConfigDialog([&](HWND dialog) {
    owner = dialog;
    clickItem(dialog, 170);
    clickItem(dialog, 201);
    headless::clickListLine(GetDlgItem(dialog, 150), 0);
    clickItem(dialog, 113);
    EXPECT_TRUE(isDirty(dialog));
    EXPECT_FALSE(fileExists());
    EXPECT_EQ(saverSettings.rotateStars, 0);
    headless::queueActions({[](HWND passwordDialog) {
      headless::typeText(GetDlgItem(passwordDialog, 101), "Sesame");
      headless::typeText(GetDlgItem(passwordDialog, 102), "Sesame");
      clickItem(passwordDialog, IDOK);
    }});
    clickItem(dialog, 171);
    clickItem(dialog, 113);
    EXPECT_FALSE(isDirty(dialog));
  });
  ASSERT_EQ(shownBoxes().size(), 2u);
  EXPECT_EQ(shownBoxes()[0],
            (Box{owner, "Error: Password enabled but no password set.", "Error", MB_OK | MB_ICONERROR}));
  EXPECT_EQ(shownBoxes()[1].text, "Your password has been changed.");
  ASSERT_EQ(savedFile().size(), 88u + kPasswordDigestBytes);
  SaverSettings reread;
  ASSERT_EQ(reread.load(kSettingsName), 0);
  EXPECT_EQ(reread.passwordEnabled, 1);
  EXPECT_TRUE(reread.passwordMatches("Sesame"));
  EXPECT_FALSE(reread.passwordMatches("sesame"));
  EXPECT_EQ(reread.rotateStars, 1);
}

// A flag of the file other than 1 does not ask for a password; the file
// keeps the flag, with an empty password record behind it.
TEST_F(ConfigApply, OnlyAFlagOf1AsksForAPasswordBeforeWriting) {
  saverSettings.passwordEnabled = 2;
  runConfigDialog([](HWND dialog) {
    EXPECT_TRUE(isChecked(dialog, 170));
    clickItem(dialog, 201);
    clickItem(dialog, 201);
    clickItem(dialog, 113);
    EXPECT_FALSE(isDirty(dialog));
  });
  EXPECT_TRUE(shownBoxes().empty());
  EXPECT_EQ(savedFile(), defaultsFile().replace(4, 2, le16(2) + le16(0)));
}

// "Default" clears the password too, fills every control again and leaves
// the dialog dirty; "Apply" then writes the plain defaults.
TEST_F(ConfigApply, DefaultAfterAPasswordWasSetWritesTheDefaults) {
  saverSettings.setPassword("Sesame");
  saverSettings.passwordEnabled = 1;
  saverSettings.starCount = 345;
  saverSettings.colorDepthId = 156;
  saverSettings.modeNumber = 51;
  saverSettings.driverLinear = 0;
  saverSettings.speed = 9;
  writeFile("old");
  useDisplay(kSmallDisplay);
  runConfigDialog([this](HWND dialog) {
    clickItem(dialog, 114);
    EXPECT_FALSE(isChecked(dialog, 170));
    EXPECT_FALSE(item(dialog, 171).enabled);
    EXPECT_TRUE(saverSettings.passwordDigest.empty());
    EXPECT_EQ(saverSettings.passwordEnabled, 0);
    EXPECT_TRUE(isDirty(dialog));
    EXPECT_EQ(itemText(dialog, 200), "120");
    EXPECT_TRUE(isChecked(dialog, 154));
    EXPECT_FALSE(isChecked(dialog, 156));
    EXPECT_TRUE(isChecked(dialog, 167));
    EXPECT_EQ(item(dialog, 190).scrollPos, 0);
    EXPECT_EQ(itemText(dialog, 151), "640 x 480 SVGA 64K color");
    EXPECT_EQ(pendingMode, 49);
    EXPECT_EQ(modeLines(dialog), (std::vector<std::string>{"320 x 200 VGA 64K color  2 Pages  VBE16.DRV",
                                                           "320 x 240 VGA 64K color  2 Pages  VBE16.DRV"}));
    EXPECT_EQ(savedFile(), "old") << "Default writes nothing";
    clickItem(dialog, 113);
  });
  EXPECT_EQ(savedFile(), defaultsFile());
}

// The record keeps what was applied and the dialog comes back clean.
TEST_F(ConfigApply, AFailedWriteIsReportedAndTheDialogIsCleanAgain) {
  removeDataDirectory();
  HWND owner = nullptr;
  runConfigDialog([&](HWND dialog) {
    owner = dialog;
    retype(dialog, 200, "77");
    clickItem(dialog, 113);
    EXPECT_FALSE(isDirty(dialog));
  });
  EXPECT_EQ(shownBoxes(),
            (std::vector<Box>{{owner, "Error: Could not save settings to INI file.", "Error", MB_OK | MB_ICONERROR}}));
  EXPECT_EQ(saverSettings.starCount, 77);
  EXPECT_FALSE(fileExists());
}

}  // namespace
