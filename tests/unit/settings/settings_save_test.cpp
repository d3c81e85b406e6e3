#include <gtest/gtest.h>
#include <win32/sync_probe.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "saver/settings.h"
#include "settings_file_bytes.h"
#include "temp_dir.h"

namespace {

// A Windows directory with its data directory, current for the test.
class SettingsSave : public testing::Test {
 protected:
  SettingsSave() : current_(dir_.path()) { dir_.makeDir("Keldsavers"); }
  std::string saved() const { return dir_.read("Keldsavers/vortalin.ini"); }

  TempDir dir_;
  ScopedCurrentDir current_;
  SaverSettings settings_;
};

TEST_F(SettingsSave, TheDefaultsMakeTheirEightySixBytes) {
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  EXPECT_EQ(saved(), defaultsFile());
}

class SavedField : public SettingsSave, public testing::WithParamInterface<FileField> {};

TEST_P(SavedField, SitsAtItsOffsetLittleEndian) {
  const FileField& field = GetParam();
  field.set(settings_, valueFor(field));
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  const std::string file = saved();
  ASSERT_EQ(file.size(), 86u);
  const std::string expected = field.size == 4 ? le32(valueFor(field)) : le16(valueFor(field));
  EXPECT_EQ(file.substr(static_cast<std::size_t>(field.offset), expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, SavedField, testing::ValuesIn(fileFields()));

TEST_F(SettingsSave, PutsTheNewFileAndItsNameOnTheDiskBeforeItReturns) {
  std::vector<std::string> synced;
  syncProbe::observe([&](const std::string& path) { synced.push_back(path); });
  const std::int32_t result = settings_.save(kSettingsName);
  syncProbe::observe(nullptr);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(synced, (std::vector<std::string>{"Keldsavers/vortalin.ini.new", "Keldsavers"}));
}

TEST_F(SettingsSave, FieldsOutsideTheFileAreNotStored) {
  settings_.xResolution = 1600;
  settings_.yResolution = 1200;
  DetectedModeList modes[] = {7, 255};
  settings_.modeList = modes;
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  EXPECT_EQ(saved(), defaultsFile());
}

TEST_F(SettingsSave, APasswordAddsItsLengthAndItsStoredForm) {
  settings_.setPassword("Open Sesame");
  settings_.passwordEnabled = 1;
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  const std::string file = saved();
  ASSERT_EQ(file.size(), 88u + kPasswordDigestBytes);
  EXPECT_EQ(file.substr(4, 4), le16(1) + le16(kPasswordDigestBytes));
  EXPECT_EQ(file.substr(8, kPasswordDigestBytes), settings_.passwordDigest);
  // Everything behind the record moves by 2 + n bytes.
  EXPECT_EQ(file.substr(8 + kPasswordDigestBytes), defaultsFile().substr(6));
}

TEST_F(SettingsSave, AnyNonZeroFlagCarriesTheRecord) {
  settings_.setPassword("two");
  settings_.passwordEnabled = 2;
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  const std::string file = saved();
  ASSERT_EQ(file.size(), 88u + kPasswordDigestBytes);
  EXPECT_EQ(file.substr(4, 4), le16(2) + le16(kPasswordDigestBytes));
}

TEST_F(SettingsSave, AFlagWithNoPasswordWritesAnEmptyRecord) {
  settings_.passwordEnabled = 1;
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  const std::string file = saved();
  ASSERT_EQ(file.size(), 88u);
  EXPECT_EQ(file.substr(4, 4), le16(1) + le16(0));
}

TEST_F(SettingsSave, FlagZeroDropsThePasswordFromTheFile) {
  settings_.setPassword("forgotten");
  settings_.passwordEnabled = 0;
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  EXPECT_EQ(saved(), defaultsFile());
  SaverSettings next;
  ASSERT_EQ(next.load(kSettingsName), 0);
  EXPECT_TRUE(next.passwordDigest.empty());
}

TEST_F(SettingsSave, ReplacesALongerOldFileCompletely) {
  dir_.write("Keldsavers/vortalin.ini", std::string(500, 'z'));
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  EXPECT_EQ(saved(), defaultsFile());
  EXPECT_FALSE(dir_.exists("Keldsavers/vortalin.ini.new"));
}

TEST_F(SettingsSave, FindsTheDataDirectoryAndFileWhateverTheirCase) {
  std::filesystem::remove(dir_.file("Keldsavers"));
  dir_.makeDir("KELDSAVERS");
  dir_.write("KELDSAVERS/VORTALIN.INI", "old");
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  EXPECT_EQ(dir_.read("KELDSAVERS/VORTALIN.INI"), defaultsFile());
  EXPECT_FALSE(dir_.exists("KELDSAVERS/vortalin.ini"));
}

TEST_F(SettingsSave, RoundTripsEveryStoredValue) {
  for (const FileField& field : fileFields()) field.set(settings_, valueFor(field));
  settings_.setPassword("round trip");
  settings_.passwordEnabled = 1;
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  SaverSettings loaded;
  ASSERT_EQ(loaded.load(kSettingsName), 0);
  for (const FileField& field : fileFields()) EXPECT_EQ(field.get(loaded), valueFor(field)) << field.name;
  EXPECT_EQ(loaded.passwordEnabled, 1);
  EXPECT_EQ(loaded.passwordDigest, settings_.passwordDigest);
  EXPECT_TRUE(loaded.passwordMatches("round trip"));
}

TEST_F(SettingsSave, TheGlobalRecordSavesThroughSaveSettings) {
  const std::int16_t old = saverSettings.starCount;
  saverSettings.starCount = 999;
  EXPECT_EQ(saveSettings(kSettingsName), 0);
  saverSettings.starCount = old;
  EXPECT_EQ(saved().substr(32, 2), le16(999));
}

// Each fixture makes the settings file impossible to write.
struct Unwritable {
  const char* label;
  void (*prepare)(const TempDir& dir);
  const char* keptFile;  // what must still be there afterwards, or nullptr
};
void PrintTo(const Unwritable& c, std::ostream* os) { *os << c.label; }

class UnwritableSettings : public testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableSettings, FailsAndLeavesEverythingAsItWas) {
  TempDir dir;
  ScopedCurrentDir current(dir.path());
  GetParam().prepare(dir);
  SaverSettings settings;
  settings.starCount = 5;
  EXPECT_EQ(settings.save(kSettingsName), 1);
  EXPECT_EQ(settings.starCount, 5);
  if (GetParam().keptFile) {
    EXPECT_EQ(dir.read(GetParam().keptFile), "old settings");
  }
  EXPECT_FALSE(std::filesystem::is_regular_file(dir.file("Keldsavers/vortalin.ini.new")));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UnwritableSettings,
    testing::Values(
        Unwritable{"NoDataDirectory", [](const TempDir&) {}, nullptr},
        Unwritable{"DirectoryInPlaceOfTheFile", [](const TempDir& dir) { dir.makeDir("Keldsavers/vortalin.ini"); },
                   nullptr},
        Unwritable{"ReplacementNameTaken",
                   [](const TempDir& dir) {
                     dir.makeDir("Keldsavers/vortalin.ini.new");
                     dir.write("Keldsavers/vortalin.ini", "old settings");
                   },
                   "Keldsavers/vortalin.ini"}),
    [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.label); });

TEST(SettingsSaveReadOnly, AReadOnlyFileIsLeftUntouched) {
  TempDir dir;
  ScopedCurrentDir current(dir.path());
  dir.makeDir("Keldsavers");
  dir.write("Keldsavers/vortalin.ini", "old settings");
  namespace fs = std::filesystem;
  fs::permissions(dir.file("Keldsavers/vortalin.ini"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  if (std::ofstream(dir.file("Keldsavers/vortalin.ini"), std::ios::app).is_open())
    GTEST_SKIP() << "this user may write read-only files";
  SaverSettings settings;
  EXPECT_EQ(settings.save(kSettingsName), 1);
  EXPECT_EQ(dir.read("Keldsavers/vortalin.ini"), "old settings");
  EXPECT_FALSE(dir.exists("Keldsavers/vortalin.ini.new"));
}

}  // namespace
