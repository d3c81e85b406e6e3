// What "DIALOG_1" shows when it opens: every control from saverSettings,
// clean, with no line chosen and no control focused.
#include <gtest/gtest.h>

#include "config_dialog_fixture.h"
#include "dialog_flags.h"
#include "saver/config_dialog.h"
#include "saver/settings.h"

namespace {

using ConfigDialogFilling = ConfigDialogTest;

// A record in which every field the dialog shows differs from its default.
void setNonDefaultRecord() {
  SaverSettings& s = saverSettings;
  s.colorDepthId = 155;
  s.modeNumber = 52;
  s.passwordEnabled = 1;
  s.speed = 7;
  s.starCount = 345;
  s.colorMode = 402;
  s.objectCount = 12;
  for (const BoxFlag& box : driverBoxes()) s.*box.flag = box.id % 2 == 0 ? 0 : 1;
  for (const BoxFlag& box : appliedBoxes()) s.*box.flag = static_cast<std::int16_t>(1 - s.*box.flag);
}

TEST_F(ConfigDialogFilling, EveryControlShowsTheRecord) {
  setNonDefaultRecord();
  const SaverSettings expected = saverSettings;
  runConfigDialog([&](HWND dialog) {
    for (int id = 152; id <= 156; ++id) EXPECT_EQ(isChecked(dialog, id), id == 155) << id;
    EXPECT_EQ(itemText(dialog, 151), "800 x 600 SVGA 256 color");
    for (const BoxFlag& box : driverBoxes()) {
      EXPECT_EQ(itemText(dialog, box.id), box.name);
      EXPECT_EQ(isChecked(dialog, box.id), expected.*box.flag == 1) << box.name;
    }
    EXPECT_TRUE(isChecked(dialog, 170));
    EXPECT_TRUE(item(dialog, 171).enabled);
    headless::ControlState bar = item(dialog, 190);
    EXPECT_EQ(bar.scrollMin, 0);
    EXPECT_EQ(bar.scrollMax, 20);
    EXPECT_EQ(bar.scrollPos, 7);
    EXPECT_EQ(itemText(dialog, 200), "345");
    EXPECT_TRUE(isChecked(dialog, 402));
    EXPECT_FALSE(isChecked(dialog, 403));
    for (const BoxFlag& box : appliedBoxes()) {
      EXPECT_EQ(itemText(dialog, box.id), box.name);
      EXPECT_EQ(isChecked(dialog, box.id), expected.*box.flag == 1) << box.name;
    }
    EXPECT_EQ(itemText(dialog, 602), "12");
    EXPECT_FALSE(isDirty(dialog));
  });
  // Opening and "Ok" change nothing in the record.
  EXPECT_EQ(saverSettings.modeNumber, 52);
  EXPECT_EQ(saverSettings.starCount, 345);
}

TEST_F(ConfigDialogFilling, OpensCleanWithNoLineSelectedAndNoControlFocused) {
  runConfigDialog([](HWND dialog) {
    EXPECT_FALSE(item(dialog, 111).enabled);
    EXPECT_FALSE(item(dialog, 113).enabled);
    headless::ControlState list = item(dialog, 150);
    EXPECT_TRUE(list.enabled);
    EXPECT_FALSE(list.lines.empty());
    EXPECT_EQ(list.selection, LB_ERR);
    EXPECT_EQ(itemText(dialog, 151), "640 x 480 SVGA 64K color");
    EXPECT_EQ(GetFocus(), nullptr);
  });
  EXPECT_EQ(pendingMode, 49);
}

// The label names the record's mode whether or not the list offers it.
struct LabelCase {
  std::int32_t modeNumber;
  const char* label;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << "mode " << c.modeNumber; }

class CurrentModeLabel : public ConfigDialogTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(CurrentModeLabel, NamesModeNumberAndMakesItPending) {
  saverSettings.modeNumber = GetParam().modeNumber;
  runConfigDialog([](HWND dialog) {
    EXPECT_EQ(itemText(dialog, 151), GetParam().label);
    EXPECT_EQ(item(dialog, 150).selection, LB_ERR);
  });
  EXPECT_EQ(pendingMode, GetParam().modeNumber);
}

INSTANTIATE_TEST_SUITE_P(Modes, CurrentModeLabel,
                         testing::Values(LabelCase{49, "640 x 480 SVGA 64K color"},
                                         // Larger than the display: not on any line.
                                         LabelCase{85, "3840 x 2160 Wide 16M color 32-bit"},
                                         LabelCase{0, "320 x 200 VGA 256 color"},
                                         LabelCase{86, "Invalid graphics mode"},
                                         LabelCase{-1, "Invalid graphics mode"}));

// "Change password" is enabled exactly when the flag is non-zero, as a
// settings file may hold any value there.
struct PasswordFlagCase {
  std::int16_t flag;
  bool shown;
};
void PrintTo(const PasswordFlagCase& c, std::ostream* os) { *os << "flag " << c.flag; }

class PasswordFlagFilling : public ConfigDialogTest, public testing::WithParamInterface<PasswordFlagCase> {};

TEST_P(PasswordFlagFilling, ChecksTheBoxAndEnablesChangePasswordTogether) {
  saverSettings.passwordEnabled = GetParam().flag;
  runConfigDialog([](HWND dialog) {
    EXPECT_EQ(isChecked(dialog, 170), GetParam().shown);
    EXPECT_EQ(item(dialog, 171).enabled, GetParam().shown);
  });
}

INSTANTIATE_TEST_SUITE_P(Flags, PasswordFlagFilling,
                         testing::Values(PasswordFlagCase{0, false}, PasswordFlagCase{1, true},
                                         PasswordFlagCase{2, true}, PasswordFlagCase{-1, true}));

TEST_F(ConfigDialogFilling, CountsShowAsSignedDecimalText) {
  saverSettings.starCount = -5;
  saverSettings.objectCount = 32767;
  runConfigDialog([](HWND dialog) {
    EXPECT_EQ(itemText(dialog, 200), "-5");
    EXPECT_EQ(itemText(dialog, 602), "32767");
  });
}

// Numbers a foreign file may hold: no button of the group is checked, and
// no control of another group is touched.
TEST_F(ConfigDialogFilling, ChoicesOutsideTheirGroupsCheckNoButton) {
  saverSettings.colorDepthId = 170;
  saverSettings.colorMode = 152;
  runConfigDialog([](HWND dialog) {
    for (int id = 152; id <= 156; ++id) EXPECT_FALSE(isChecked(dialog, id)) << id;
    EXPECT_FALSE(isChecked(dialog, 402));
    EXPECT_FALSE(isChecked(dialog, 403));
    EXPECT_FALSE(isChecked(dialog, 170));
    EXPECT_FALSE(item(dialog, 171).enabled);
  });
}

}  // namespace
