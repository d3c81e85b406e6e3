#include <gtest/gtest.h>
#include <kit.h>

#include <set>
#include <string>

#include "results.h"

namespace {

TEST(KitResults, EveryCodeHasItsOwnSentence) {
  std::set<std::string> texts;
  for (int32_t code = 0; code < kResultCount; ++code) {
    std::string text = describeResult(code);
    EXPECT_GT(text.size(), 5u) << code;
    EXPECT_EQ(text.back(), '.') << code;
    EXPECT_NE(text, "Unknown result code.") << code;
    EXPECT_TRUE(texts.insert(text).second) << "code " << code << " shares its text";
  }
}

TEST(KitResults, UnknownCodesSaySo) {
  for (int32_t code : {-1, static_cast<int32_t>(kResultCount), 1000})
    EXPECT_STREQ(describeResult(code), "Unknown result code.") << code;
}

TEST(KitResults, TakingTheCodeClearsIt) {
  kit::setResult(kResultBadBitmap);
  EXPECT_EQ(takeResultCode(), kResultBadBitmap);
  EXPECT_EQ(takeResultCode(), kResultOk);
}

}  // namespace
