#include <gtest/gtest.h>

#include <sodium.h>

#include <functional>
#include <string>

#include "saver/settings.h"
#include "settings_file_bytes.h"
#include "temp_dir.h"

namespace {

class SettingsLoad : public testing::Test {
 protected:
  SettingsLoad() : current_(dir_.path()) { dir_.makeDir("Keldsavers"); }
  void writeFile(const std::string& bytes) const { dir_.write("Keldsavers/vortalin.ini", bytes); }

  TempDir dir_;
  ScopedCurrentDir current_;
  SaverSettings settings_;
};

std::string withPasswordRecord(int flag, const std::string& record) {
  return defaultsFile().substr(0, 4) + le16(flag) + record + distinctValuesFile().substr(6);
}

void expectDistinctValues(const SaverSettings& settings) {
  for (const FileField& field : fileFields()) EXPECT_EQ(field.get(settings), valueFor(field)) << field.name;
}

void expectDefaults(const SaverSettings& settings) {
  const SaverSettings fresh;
  for (const FileField& field : fileFields()) EXPECT_EQ(field.get(settings), field.get(fresh)) << field.name;
  EXPECT_EQ(settings.passwordEnabled, 0);
  EXPECT_TRUE(settings.passwordDigest.empty());
}

TEST_F(SettingsLoad, TakesEveryStoredValue) {
  writeFile(distinctValuesFile());
  ASSERT_EQ(settings_.load(kSettingsName), 0);
  expectDistinctValues(settings_);
}

TEST_F(SettingsLoad, AMissingFileFailsAndChangesNothing) {
  EXPECT_EQ(settings_.load(kSettingsName), 1);
  expectDefaults(settings_);
  EXPECT_FALSE(dir_.exists("Keldsavers/vortalin.ini"));
}

TEST_F(SettingsLoad, AMissingDataDirectoryFails) {
  TempDir bare;
  ScopedCurrentDir current(bare.path());
  EXPECT_EQ(settings_.load(kSettingsName), 1);
}

TEST_F(SettingsLoad, ADirectoryOfThatNameIsNoFileToRead) {
  dir_.makeDir("Keldsavers/vortalin.ini");
  EXPECT_EQ(settings_.load(kSettingsName), 1);
  expectDefaults(settings_);
}

TEST_F(SettingsLoad, AnEmptyFileSucceedsAndChangesNothing) {
  writeFile("");
  EXPECT_EQ(settings_.load(kSettingsName), 0);
  EXPECT_EQ(settings_.formatVersion, 1.1f);
  expectDefaults(settings_);
}

TEST_F(SettingsLoad, NeverTouchesTheFieldsOutsideTheFile) {
  DetectedModeList modes[] = {12, 49, 255};
  settings_.modeList = modes;
  settings_.xResolution = 1280;
  settings_.yResolution = 1024;
  for (const std::string& file : {distinctValuesFile(), distinctValuesFile().substr(0, 20), std::string("junk")}) {
    writeFile(file);
    settings_.load(kSettingsName);
    EXPECT_EQ(settings_.modeList, modes);
    EXPECT_EQ(settings_.xResolution, 1280);
    EXPECT_EQ(settings_.yResolution, 1024);
  }
}

TEST_F(SettingsLoad, TheGlobalRecordLoadsThroughLoadSettings) {
  EXPECT_EQ(loadSettings(kSettingsName), 1);
  writeFile(defaultsFile());
  EXPECT_EQ(loadSettings(kSettingsName), 0);
}

// A file cut after `length` bytes: a field whose bytes are all there takes
// them; one the end cuts, wholly or in part, keeps its value.
class ShortFile : public SettingsLoad, public testing::WithParamInterface<int> {};

TEST_P(ShortFile, FillsOnlyTheFieldsWhollyPresent) {
  const int length = GetParam();
  writeFile(distinctValuesFile().substr(0, static_cast<std::size_t>(length)));
  EXPECT_EQ(settings_.load(kSettingsName), 0);
  const SaverSettings fresh;
  for (const FileField& field : fileFields()) {
    const bool present = field.offset + field.size <= length;
    EXPECT_EQ(field.get(settings_), present ? valueFor(field) : field.get(fresh)) << field.name;
  }
  EXPECT_EQ(settings_.formatVersion, 1.1f);
}

INSTANTIATE_TEST_SUITE_P(Settings, ShortFile, testing::Values(1, 3, 4, 5, 6, 7, 9, 10, 13, 14, 15, 16, 31, 60, 84, 85));

TEST_F(SettingsLoad, AFileCutInsideThePasswordFlagKeepsTheFlag) {
  writeFile(defaultsFile().substr(0, 4) + le16(1).substr(0, 1));
  EXPECT_EQ(settings_.load(kSettingsName), 0);
  EXPECT_EQ(settings_.passwordEnabled, 0);
}

struct ForeignVersion {
  const char* label;
  std::string bytes;
};
void PrintTo(const ForeignVersion& c, std::ostream* os) { *os << c.label; }

class ForeignFile : public SettingsLoad, public testing::WithParamInterface<ForeignVersion> {};

TEST_P(ForeignFile, FailsAndLeavesEverySettingAsItWas) {
  writeFile(GetParam().bytes + distinctValuesFile().substr(4));
  EXPECT_EQ(settings_.load(kSettingsName), 1);
  EXPECT_EQ(settings_.formatVersion, 1.1f);
  expectDefaults(settings_);
}

TEST_P(ForeignFile, IsOverwrittenByTheNextSave) {
  writeFile(GetParam().bytes + distinctValuesFile().substr(4));
  settings_.load(kSettingsName);
  ASSERT_EQ(settings_.save(kSettingsName), 0);
  EXPECT_EQ(dir_.read("Keldsavers/vortalin.ini"), defaultsFile());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ForeignFile,
    testing::Values(ForeignVersion{"OnePointZero", std::string("\x00\x00\x80\x3F", 4)},
                    ForeignVersion{"OneBitOff", std::string("\xCC\xCC\x8C\x3F", 4)},
                    ForeignVersion{"BigEndianOnePointOne", std::string("\x3F\x8C\xCC\xCD", 4)},
                    ForeignVersion{"Zeros", std::string(4, '\0')},
                    ForeignVersion{"Text", std::string("[Vor")}),
    [](const testing::TestParamInfo<ForeignVersion>& info) { return std::string(info.param.label); });

// A clear-text record of 0 to 43 bytes becomes the stored form.
struct ClearRecord {
  const char* label;
  std::string recordBytes;  // the n bytes behind the length
  std::string password;     // what they stand for
};
void PrintTo(const ClearRecord& c, std::ostream* os) { *os << c.label; }

class ClearTextRecord : public SettingsLoad, public testing::WithParamInterface<ClearRecord> {};

TEST_P(ClearTextRecord, BecomesTheStoredFormOfItsText) {
  const ClearRecord& record = GetParam();
  writeFile(withPasswordRecord(1, le16(static_cast<int>(record.recordBytes.size())) + record.recordBytes));
  ASSERT_EQ(settings_.load(kSettingsName), 0);
  EXPECT_EQ(settings_.passwordEnabled, 1);
  expectDistinctValues(settings_);  // the fields behind the record line up
  EXPECT_EQ(settings_.passwordDigest.size(), record.password.empty() ? 0u : std::size_t{kPasswordDigestBytes});
  EXPECT_TRUE(settings_.passwordMatches(record.password.c_str()));
  EXPECT_FALSE(settings_.passwordMatches((record.password + "x").c_str()));

  ASSERT_EQ(settings_.save(kSettingsName), 0);
  const std::string saved = dir_.read("Keldsavers/vortalin.ini");
  const int stored = record.password.empty() ? 0 : kPasswordDigestBytes;
  EXPECT_EQ(saved.substr(6, 2), le16(stored));
  EXPECT_EQ(saved.size(), 88u + static_cast<std::size_t>(stored));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ClearTextRecord,
    testing::Values(ClearRecord{"Empty", "", ""}, ClearRecord{"OneCharacter", "a", "a"},
                    ClearRecord{"Word", "Secret12", "Secret12"},
                    ClearRecord{"FortyThree", std::string(43, 'K'), std::string(43, 'K')},
                    ClearRecord{"EndsAtTheFirstZero", std::string("abc\0defghi", 10), "abc"},
                    ClearRecord{"LeadingZeroIsEmpty", std::string("\0abcd", 5), ""}),
    [](const testing::TestParamInfo<ClearRecord>& info) { return std::string(info.param.label); });

TEST_F(SettingsLoad, AStoredFormIsTakenAsItIs) {
  SaverSettings source;
  source.setPassword("stored");
  writeFile(withPasswordRecord(2, le16(kPasswordDigestBytes) + source.passwordDigest));
  ASSERT_EQ(settings_.load(kSettingsName), 0);
  EXPECT_EQ(settings_.passwordEnabled, 2);
  EXPECT_EQ(settings_.passwordDigest, source.passwordDigest);
  EXPECT_TRUE(settings_.passwordMatches("stored"));
  expectDistinctValues(settings_);
}

// A stored form made by setPassword, edited by `change` in place.
std::string editedStoredForm(const std::function<void(std::string&)>& change) {
  SaverSettings source;
  source.setPassword("stored");
  std::string form = source.passwordDigest;
  change(form);
  form.resize(static_cast<std::size_t>(kPasswordDigestBytes), '\0');
  return form;
}
std::function<void(std::string&)> replacing(const std::string& from, const std::string& to) {
  return [from, to](std::string& form) {
    const std::size_t at = form.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    form.replace(at, from.size(), to);
  };
}

struct DamagedForm {
  const char* label;
  std::function<void(std::string&)> change;
};
void PrintTo(const DamagedForm& c, std::ostream* os) { *os << c.label; }

class DamagedStoredForm : public SettingsLoad, public testing::WithParamInterface<DamagedForm> {};

TEST_P(DamagedStoredForm, FailsTheLoadAndChangesNothing) {
  settings_.starCount = 5;
  writeFile(withPasswordRecord(1, le16(kPasswordDigestBytes) + editedStoredForm(GetParam().change)));
  EXPECT_EQ(settings_.load(kSettingsName), 1);
  EXPECT_EQ(settings_.passwordEnabled, 0);
  EXPECT_TRUE(settings_.passwordDigest.empty());
  EXPECT_EQ(settings_.starCount, 5);
  EXPECT_EQ(settings_.modeNumber, 49);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedStoredForm,
    testing::Values(
        // A check would take a gigabyte and seconds at the prompt.
        DamagedForm{"AGigabyteAndEightPasses", replacing("m=65536,t=2", "m=1048576,t=8")},
        DamagedForm{"OneKibibyteMoreMemory", replacing("m=65536", "m=65537")},
        DamagedForm{"OnePassMore", replacing("t=2", "t=3")},
        DamagedForm{"TwoLanes", replacing("p=1", "p=2")},
        DamagedForm{"CostsBeyondAnyNumber", replacing("m=65536", "m=99999999999999999999999")},
        DamagedForm{"LeadingZero", replacing("m=65536", "m=065536")},
        DamagedForm{"BelowLibsodiumsMinimum", replacing("m=65536,t=2", "m=7,t=1")},
        DamagedForm{"NoPassAtAll", replacing("t=2", "t=0")},
        DamagedForm{"AnotherAlgorithm", replacing("$argon2id$", "$argon2i$")},
        DamagedForm{"AnotherVersion", replacing("v=19", "v=16")},
        DamagedForm{"SaltCutShort", [](std::string& form) { form.erase(form.find("$", 32) - 1, 1); }},
        DamagedForm{"BytesBehindTheHash", [](std::string& form) { form[form.find('\0')] = 'x'; }},
        DamagedForm{"NoHashString", [](std::string& form) { form.assign(form.size(), 'x'); }},
        DamagedForm{"AllZeros", [](std::string& form) { form.assign(form.size(), '\0'); }}),
    [](const testing::TestParamInfo<DamagedForm>& info) { return std::string(info.param.label); });

TEST_F(SettingsLoad, AStoredFormOfLowerCostsIsTaken) {
  ASSERT_GE(sodium_init(), 0);
  char cheap[crypto_pwhash_STRBYTES] = {};
  ASSERT_EQ(crypto_pwhash_argon2id_str(cheap, "cheap", 5, crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                       crypto_pwhash_argon2id_MEMLIMIT_MIN),
            0);
  const std::string form(cheap, sizeof cheap);
  writeFile(withPasswordRecord(1, le16(kPasswordDigestBytes) + form));
  ASSERT_EQ(settings_.load(kSettingsName), 0);
  EXPECT_EQ(settings_.passwordDigest, form);
  EXPECT_TRUE(settings_.passwordMatches("cheap"));
  expectDistinctValues(settings_);
}

TEST_F(SettingsLoad, ARecordCutByTheEndKeepsTheOldPassword) {
  writeFile(defaultsFile().substr(0, 4) + le16(1) + le16(8) + "Secr");
  ASSERT_EQ(settings_.load(kSettingsName), 0);
  EXPECT_EQ(settings_.passwordEnabled, 1);
  EXPECT_TRUE(settings_.passwordDigest.empty());
  expectDefaults([&] {
    SaverSettings withoutFlag = settings_;
    withoutFlag.passwordEnabled = 0;
    return withoutFlag;
  }());
}

// Lengths no writer of this file ever used: the file is not one of ours.
class OddRecordLength : public SettingsLoad, public testing::WithParamInterface<int> {};

TEST_P(OddRecordLength, FailsAndChangesNothing) {
  settings_.starCount = 5;
  writeFile(withPasswordRecord(1, le16(GetParam()) + std::string(200, 'p')));
  EXPECT_EQ(settings_.load(kSettingsName), 1);
  EXPECT_EQ(settings_.passwordEnabled, 0);
  EXPECT_TRUE(settings_.passwordDigest.empty());
  EXPECT_EQ(settings_.starCount, 5);
  EXPECT_EQ(settings_.modeNumber, 49);
}

INSTANTIATE_TEST_SUITE_P(Settings, OddRecordLength,
                         testing::Values(-1, -32768, kMaxPasswordChars + 1, kPasswordDigestBytes - 1,
                                         kPasswordDigestBytes + 1, 32767));

}  // namespace
