#include <gtest/gtest.h>

#include <cstring>

#include "saver/settings.h"
#include "settings_file_bytes.h"

namespace {

std::int32_t storedValue(const std::string& file, const FileField& field) {
  std::uint32_t value = 0;
  for (int i = field.size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(file[static_cast<std::size_t>(field.offset + i)]);
  return field.size == 2 ? static_cast<std::int16_t>(value) : static_cast<std::int32_t>(value);
}

class DefaultField : public testing::TestWithParam<FileField> {};

TEST_P(DefaultField, IsWhatTheDefaultFileHoldsForIt) {
  const SaverSettings settings;
  EXPECT_EQ(GetParam().get(settings), storedValue(defaultsFile(), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Settings, DefaultField, testing::ValuesIn(fileFields()));

TEST(SettingsDefaults, FieldsOutsideTheFileHaveTheirDefaults) {
  const SaverSettings settings;
  EXPECT_EQ(settings.formatVersion, 1.1f);
  EXPECT_EQ(settings.passwordEnabled, 0);
  EXPECT_TRUE(settings.passwordDigest.empty());
  EXPECT_EQ(settings.modeList, nullptr);
  EXPECT_EQ(settings.xResolution, 640);
  EXPECT_EQ(settings.yResolution, 480);
}

TEST(SettingsDefaults, SetDefaultsRestoresEveryFieldAndClearsThePasswordButKeepsTheModeList) {
  SaverSettings settings;
  DetectedModeList modes[] = {49, 255};
  settings.modeList = modes;
  settings.setPassword("hunter2");
  settings.passwordEnabled = 1;
  settings.xResolution = 1024;
  settings.yResolution = 768;
  settings.formatVersion = 2.0f;
  for (const FileField& field : fileFields()) field.set(settings, valueFor(field));

  settings.setDefaults();

  const SaverSettings fresh;
  for (const FileField& field : fileFields()) EXPECT_EQ(field.get(settings), field.get(fresh)) << field.name;
  EXPECT_EQ(settings.passwordEnabled, 0);
  EXPECT_TRUE(settings.passwordDigest.empty());
  EXPECT_TRUE(settings.passwordMatches(""));
  EXPECT_EQ(settings.xResolution, 640);
  EXPECT_EQ(settings.yResolution, 480);
  EXPECT_EQ(settings.formatVersion, 1.1f);
  EXPECT_EQ(settings.modeList, modes);
}

TEST(SettingsGlobals, TheSaversRecordStartsWithItsDefaults) {
  EXPECT_EQ(saverSettings.modeNumber, 49);
  EXPECT_EQ(saverSettings.modeList, nullptr);
  EXPECT_TRUE(saverSettings.passwordDigest.empty());
}

}  // namespace
