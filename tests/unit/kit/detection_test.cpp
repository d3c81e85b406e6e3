#include <gtest/gtest.h>
#include <kit.h>

#include <ostream>
#include <string>
#include <vector>

#include "fake_display.h"

namespace {

// Flags in the kit's order: WinDirect, DirectDraw, VGA, Mode X, VBE, Linear, VBE/AF, DIB.
struct Drivers {
  int flags[kDriverCount];
};
constexpr Drivers kOnly(int driver) {
  Drivers d{};
  d.flags[driver] = 1;
  return d;
}
constexpr Drivers kAll = {{1, 1, 1, 1, 1, 1, 1, 1}};

void enable(const Drivers& d) {
  enableDisplayDrivers(d.flags[0], d.flags[1], d.flags[2], d.flags[3], d.flags[4], d.flags[5], d.flags[6],
                       d.flags[7]);
}

struct DetectionCase {
  const char* what;
  std::vector<ProbedDisplayMode> display;
  Drivers drivers;
  std::vector<int> detected;
};

void PrintTo(const DetectionCase& c, std::ostream* os) { *os << c.what; }

class Detection : public testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, FindsExactlyTheModesTheEnabledDriversServe) {
  const DetectionCase& c = GetParam();
  FakeDisplay display(c.display);
  enable(c.drivers);
  int32_t driver = -1, mode = -1;
  EXPECT_EQ(probeDisplayDrivers(&driver, &mode), static_cast<int>(c.detected.size()));
  EXPECT_EQ(detectedModes(), c.detected);
  for (int id : c.detected) EXPECT_NE(queryModePages(id), 0) << id;
}

const std::vector<ProbedDisplayMode> kDesktop = {
    {640, 480, 32, 60}, {800, 600, 32, 60}, {1280, 1024, 32, 60}, {1920, 1080, 32, 60}};

INSTANTIATE_TEST_SUITE_P(
    Kit, Detection,
    testing::Values(
        DetectionCase{"no driver enabled", kDesktop, Drivers{}, {}},
        DetectionCase{"a display without modes", {}, kAll, {}},
        DetectionCase{"full-screen DIB serves every offered size at every depth",
                      {{640, 480, 32, 60}, {800, 600, 32, 60}},
                      kOnly(kDriverFullscreenDib),
                      {47, 48, 49, 50, 51, 52, 53, 54, 55, 56}},
        DetectionCase{"full-screen DIB serves wide sizes only at the table's depth",
                      {{1920, 1080, 32, 60}},
                      kOnly(kDriverFullscreenDib),
                      {82}},
        DetectionCase{"standard VGA needs 320 x 200", {{320, 200, 8, 70}, {640, 480, 32, 60}}, kOnly(kDriverVga), {0}},
        DetectionCase{"standard VGA on a display without 320 x 200", kDesktop, kOnly(kDriverVga), {}},
        DetectionCase{"Mode X serves the low sizes at 8 bits",
                      {{320, 240, 32, 60}, {360, 480, 32, 60}, {640, 480, 32, 60}},
                      kOnly(kDriverModeX),
                      {5, 23}},
        DetectionCase{"WinDirect serves only the display's own depth",
                      {{640, 480, 32, 60}, {800, 600, 16, 60}},
                      kOnly(kDriverWinDirect),
                      {51, 54}},
        DetectionCase{"DirectDraw adds 8 and 16 bits", {{640, 480, 32, 60}}, kOnly(kDriverDirectDraw), {47, 49, 51}},
        DetectionCase{"VESA VBE serves the classic sizes", kDesktop, kOnly(kDriverVbe),
                      {47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 67, 68, 69, 70, 71}},
        DetectionCase{"VBE/AF leaves out 24 bits and wide sizes",
                      {{640, 480, 32, 60}, {1920, 1080, 32, 60}},
                      kOnly(kDriverVbeAf),
                      {47, 48, 49, 51}},
        DetectionCase{"Linear serves from 640 x 480 up, wide ones too",
                      {{640, 400, 32, 60}, {1920, 1080, 32, 60}},
                      kOnly(kDriverLinear),
                      {82}}));

class DetectionOnDesktop : public testing::Test {
 protected:
  FakeDisplay display{{{320, 200, 32, 70}, {640, 480, 32, 60}, {1280, 1024, 32, 75}, {1920, 1080, 32, 60}}};
};

struct ServedMode {
  DisplayModeId id;
  const char* driverFile;
  int pages;
};

void PrintTo(const ServedMode& m, std::ostream* os) { *os << "mode " << m.id; }

class DriverOfMode : public DetectionOnDesktop, public testing::WithParamInterface<ServedMode> {};

TEST_P(DriverOfMode, TheFirstEnabledDriverInServingOrderServesIt) {
  enable(kAll);
  probeDisplayDrivers(nullptr, nullptr);
  EXPECT_STREQ(queryModeDriver(GetParam().id), GetParam().driverFile);
  EXPECT_EQ(queryModePages(GetParam().id), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Kit, DriverOfMode,
                         testing::Values(ServedMode{0, "VGA8.DRV", 1}, ServedMode{1, "VBE15.DRV", 2},
                                         ServedMode{47, "ACCEL8.DRV", 2}, ServedMode{49, "ACCEL16.DRV", 2},
                                         ServedMode{50, "LINEAR24.DRV", 2}, ServedMode{82, "LINEAR32.DRV", 2}));

TEST_F(DetectionOnDesktop, WithOnlyTheDibDriverEveryModeNamesItsDepth) {
  enable(kOnly(kDriverFullscreenDib));
  probeDisplayDrivers(nullptr, nullptr);
  EXPECT_STREQ(queryModeDriver(47), "FDIB8.DRV");
  EXPECT_STREQ(queryModeDriver(48), "FDIB15.DRV");
  EXPECT_STREQ(queryModeDriver(49), "FDIB16.DRV");
  EXPECT_STREQ(queryModeDriver(50), "FDIB24.DRV");
  EXPECT_STREQ(queryModeDriver(51), "FDIB32.DRV");
}

TEST_F(DetectionOnDesktop, ModesNoEnabledDriverServesHaveNoDriver) {
  enable(kOnly(kDriverVga));
  probeDisplayDrivers(nullptr, nullptr);
  EXPECT_STREQ(queryModeDriver(49), "Invalid graphics mode");
  EXPECT_EQ(takeResultCode(), kResultModeNotOffered);
  EXPECT_STREQ(queryModeDriver(86), "Invalid graphics mode");
  EXPECT_EQ(takeResultCode(), kResultInvalidMode);
  EXPECT_EQ(queryModePages(49), 0);
  EXPECT_EQ(queryModePages(-1), 0);
}

TEST_F(DetectionOnDesktop, HandsBackTheLargestModeAndItsDriver) {
  enable(kAll);
  int32_t driver = -1, mode = -1;
  probeDisplayDrivers(&driver, &mode);
  EXPECT_EQ(mode, 82);
  EXPECT_EQ(driver, kDriverLinear);
}

TEST_F(DetectionOnDesktop, ADriverOrModeNumberLimitsTheDetection) {
  enable(kAll);
  int32_t driver = kDriverVga, mode = -1;
  EXPECT_EQ(probeDisplayDrivers(&driver, &mode), 1);
  EXPECT_EQ(detectedModes(), std::vector<int>{0});
  driver = -1;
  mode = 49;
  EXPECT_EQ(probeDisplayDrivers(&driver, &mode), 1);
  EXPECT_EQ(detectedModes(), std::vector<int>{49});
  EXPECT_EQ(driver, kDriverVbeAf);
}

TEST_F(DetectionOnDesktop, DisablingAllDriversAfterwardsKeepsTheListButNamesNoDriver) {
  enable(kAll);
  probeDisplayDrivers(nullptr, nullptr);
  std::vector<int> before = detectedModes();
  disableAllDisplayDrivers();
  EXPECT_EQ(detectedModes(), before);
  EXPECT_STREQ(queryModeDriver(49), "Invalid graphics mode");
}

// The configuration dialog's use: detect, switch the drivers off, switch them
// on again to name each mode's driver, and compact the list in place.
TEST_F(DetectionOnDesktop, TheDialogsRoundTripNamesEachSixteenBitModeWithPagesAndDriver) {
  disableAllDisplayDrivers();
  enable(kAll);
  int32_t driver = -1, mode = -1;
  probeDisplayDrivers(&driver, &mode);
  DetectedModeList* list = queryDetectedModes();
  disableAllDisplayDrivers();
  enable(kAll);
  std::vector<std::string> lines;
  int k = 0;
  for (int i = 0; list[i] != kModeListEnd; ++i) {
    int32_t w = 0, h = 0, bits = 0;
    queryModeResolution(list[i], &w, &h, &bits);
    if (bits != 16) continue;
    uint8_t m = list[i];
    list[k++] = m;
    lines.push_back(std::string(queryModeName(m)) + "  " + std::to_string(queryModePages(m)) + " Pages  " +
                    queryModeDriver(m));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"320 x 200 VGA 64K color  2 Pages  VBE16.DRV",
                                             "640 x 480 SVGA 64K color  2 Pages  ACCEL16.DRV",
                                             "1280 x 1024 SVGA 64K color  2 Pages  ACCEL16.DRV"}));
  EXPECT_EQ(list[0], 2);
  EXPECT_EQ(list[1], 49);
  EXPECT_EQ(list[2], 69);
}

TEST(DetectionWithoutDisplay, GivesMinusOneAndAnEmptyList) {
  FakeDisplay display({}, false);
  enable(kAll);
  int32_t driver = 3, mode = 4;
  EXPECT_EQ(probeDisplayDrivers(&driver, &mode), -1);
  EXPECT_EQ(takeResultCode(), kResultNoDisplay);
  EXPECT_EQ(driver, -1);
  EXPECT_EQ(mode, -1);
  EXPECT_TRUE(detectedModes().empty());
}

TEST(DisplayDrivers, NonZeroFlagsEnableAndTheCountSaysHowMany) {
  FakeDisplay display({{640, 480, 32, 60}});
  EXPECT_EQ(enableDisplayDrivers(0, 0, 0, 0, 0, 0, 0, -1), 1);
  EXPECT_EQ(enableDisplayDrivers(0, 0, 0, 0, 1, 0, 0, 0), 2);
  probeDisplayDrivers(nullptr, nullptr);
  EXPECT_STREQ(queryModeDriver(49), "VBE16.DRV");
  disableAllDisplayDrivers();
  EXPECT_EQ(enableDisplayDrivers(0, 0, 0, 0, 0, 0, 0, 0), 0);
}

struct DriverFile {
  int32_t driver;
  int32_t bits;
  const char* name;
  const char* file;
};

void PrintTo(const DriverFile& d, std::ostream* os) { *os << d.name << " at " << d.bits; }

class DriverNames : public testing::TestWithParam<DriverFile> {};

TEST_P(DriverNames, NameAndFilePerDepth) {
  EXPECT_STREQ(queryDriverName(GetParam().driver), GetParam().name);
  const char* file = queryDriverFile(GetParam().driver, GetParam().bits);
  if (GetParam().file == nullptr) {
    EXPECT_EQ(file, nullptr);
  } else {
    EXPECT_STREQ(file, GetParam().file);
  }
}

INSTANTIATE_TEST_SUITE_P(Kit, DriverNames,
                         testing::Values(DriverFile{kDriverWinDirect, 32, "WinDirect", "WDIR32.DRV"},
                                         DriverFile{kDriverDirectDraw, 8, "DirectDraw", "DDRAW8.DRV"},
                                         DriverFile{kDriverVga, 8, "Standard VGA", "VGA8.DRV"},
                                         DriverFile{kDriverVga, 16, "Standard VGA", nullptr},
                                         DriverFile{kDriverModeX, 8, "Mode X", "VGAX8.DRV"},
                                         DriverFile{kDriverVbe, 15, "VESA VBE 2.0", "VBE15.DRV"},
                                         DriverFile{kDriverLinear, 24, "Linear", "LINEAR24.DRV"},
                                         DriverFile{kDriverVbeAf, 16, "VESA VBE/AF", "ACCEL16.DRV"},
                                         DriverFile{kDriverFullscreenDib, 16, "Full screen DIB", "FDIB16.DRV"},
                                         DriverFile{kDriverFullscreenDib, 12, "Full screen DIB", nullptr}));

TEST(DisplayDrivers, UnknownDriverNumbersHaveNoName) {
  EXPECT_EQ(queryDriverName(-1), nullptr);
  EXPECT_EQ(queryDriverName(kDriverCount), nullptr);
  EXPECT_EQ(queryDriverFile(kDriverCount, 8), nullptr);
}

}  // namespace
