#include <gtest/gtest.h>
#include <kit.h>

#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <tuple>

namespace {

struct NamedMode {
  DisplayModeId id;
  int width, height, bits;
  const char* name;
};

void PrintTo(const NamedMode& m, std::ostream* os) { *os << "mode " << m.id; }

class ModeTableRow : public testing::TestWithParam<NamedMode> {};

TEST_P(ModeTableRow, HasItsResolutionAndName) {
  const NamedMode& m = GetParam();
  int32_t w = 0, h = 0, bits = 0;
  EXPECT_EQ(queryModeResolution(m.id, &w, &h, &bits), 1);
  EXPECT_EQ(w, m.width);
  EXPECT_EQ(h, m.height);
  EXPECT_EQ(bits, m.bits);
  EXPECT_STREQ(queryModeName(m.id), m.name);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, ModeTableRow,
    testing::Values(NamedMode{0, 320, 200, 8, "320 x 200 VGA 256 color"},
                    NamedMode{20, 360, 200, 8, "360 x 200 VGA 256 color"},
                    NamedMode{47, 640, 480, 8, "640 x 480 SVGA 256 color"},
                    NamedMode{48, 640, 480, 15, "640 x 480 SVGA 32K color"},
                    NamedMode{49, 640, 480, 16, "640 x 480 SVGA 64K color"},
                    NamedMode{50, 640, 480, 24, "640 x 480 SVGA 16M color"},
                    NamedMode{51, 640, 480, 32, "640 x 480 SVGA 16M color 32-bit"},
                    NamedMode{69, 1280, 1024, 16, "1280 x 1024 SVGA 64K color"},
                    NamedMode{76, 1600, 1200, 32, "1600 x 1200 SVGA 16M color 32-bit"},
                    NamedMode{82, 1920, 1080, 32, "1920 x 1080 Wide 16M color 32-bit"},
                    NamedMode{85, 3840, 2160, 32, "3840 x 2160 Wide 16M color 32-bit"}));

TEST(ModeTable, EveryModeIsDistinctAndNamedAfterItsResolution) {
  std::set<std::tuple<int, int, int>> seen;
  std::set<int> depths;
  const std::regex form(R"((\d+) x (\d+) (VGA|SVGA|Wide) (256 color|32K color|64K color|16M color|16M color 32-bit))");
  for (DisplayModeId id = 0; id < kDisplayModeCount; ++id) {
    int32_t w = 0, h = 0, bits = 0;
    ASSERT_EQ(queryModeResolution(id, &w, &h, &bits), 1) << id;
    EXPECT_TRUE(seen.insert({w, h, bits}).second) << "mode " << id << " repeats an earlier one";
    depths.insert(bits);
    std::smatch parts;
    std::string name = queryModeName(id);
    ASSERT_TRUE(std::regex_match(name, parts, form)) << name;
    EXPECT_EQ(std::stoi(parts[1]), w) << name;
    EXPECT_EQ(std::stoi(parts[2]), h) << name;
  }
  EXPECT_EQ(depths, (std::set<int>{8, 15, 16, 24, 32}));
}

TEST(ModeTable, NumbersOutsideTheTableAreInvalidAndLeaveTheOutValuesAlone) {
  for (DisplayModeId id : {-1, 86, 255, 100000}) {
    int32_t w = 7, h = 8, bits = 9;
    takeResultCode();
    EXPECT_EQ(queryModeResolution(id, &w, &h, &bits), 0) << id;
    EXPECT_EQ(takeResultCode(), kResultInvalidMode);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 8);
    EXPECT_EQ(bits, 9);
    EXPECT_STREQ(queryModeName(id), "Invalid graphics mode");
  }
}

TEST(ModeTable, NullOutValuesAreSkipped) {
  int32_t bits = 0;
  EXPECT_EQ(queryModeResolution(49, nullptr, nullptr, &bits), 1);
  EXPECT_EQ(bits, 16);
}

}  // namespace
