#include <gtest/gtest.h>

#include <string>

#include "saver/settings.h"

namespace {

struct MatchCase {
  const char* label;
  const char* stored;  // nullptr: no password set
  const char* typed;
  bool matches;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.label; }

const std::string kLongest(kMaxPasswordChars, 'q');
const std::string kLongestButLast = kLongest.substr(0, kMaxPasswordChars - 1) + "r";

class PasswordMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(PasswordMatch, ComparesTheTypedTextWithTheStoredForm) {
  SaverSettings settings;
  if (GetParam().stored) settings.setPassword(GetParam().stored);
  EXPECT_EQ(settings.passwordMatches(GetParam().typed), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PasswordMatch,
    testing::Values(MatchCase{"NoneEmptyTyped", nullptr, "", true},
                    MatchCase{"NoneSomethingTyped", nullptr, "x", false},
                    MatchCase{"SetEmptyTyped", "abc", "", false},
                    MatchCase{"SetSameTyped", "abc", "abc", true},
                    MatchCase{"CaseCounts", "abc", "ABC", false},
                    MatchCase{"LongerTyped", "abc", "abcd", false},
                    MatchCase{"ShorterTyped", "abc", "ab", false},
                    MatchCase{"BlanksCount", "a b", "ab", false},
                    MatchCase{"LongestSame", kLongest.c_str(), kLongest.c_str(), true},
                    MatchCase{"LongestLastDiffers", kLongest.c_str(), kLongestButLast.c_str(), false},
                    MatchCase{"EmptySetMeansNone", "", "", true}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.label); });

TEST(Password, TheRecordKeepsOnlyASaltedStoredForm) {
  SaverSettings first;
  SaverSettings second;
  first.setPassword("Open Sesame");
  second.setPassword("Open Sesame");
  ASSERT_EQ(first.passwordDigest.size(), static_cast<std::size_t>(kPasswordDigestBytes));
  EXPECT_EQ(first.passwordDigest.find("Open Sesame"), std::string::npos);
  EXPECT_EQ(first.passwordDigest.rfind("$argon2id$", 0), 0u);
  EXPECT_NE(first.passwordDigest, second.passwordDigest);  // a salt of its own each time
  EXPECT_TRUE(second.passwordMatches("Open Sesame"));
}

TEST(Password, AnEmptyTextClearsASetPassword) {
  SaverSettings settings;
  settings.setPassword("abc");
  settings.setPassword("");
  EXPECT_TRUE(settings.passwordDigest.empty());
  EXPECT_TRUE(settings.passwordMatches(""));
}

TEST(Password, AStoredFormThatIsNoHashMatchesNothing) {
  SaverSettings settings;
  settings.passwordDigest.assign(static_cast<std::size_t>(kPasswordDigestBytes), 'x');
  EXPECT_FALSE(settings.passwordMatches(""));
  EXPECT_FALSE(settings.passwordMatches("x"));
}

}  // namespace
