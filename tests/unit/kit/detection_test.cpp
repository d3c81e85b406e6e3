#include <gtest/gtest.h>
#include <kit.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "drivers.h"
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

// The ids from `first` to `last`, both included, for the long runs of the table.
std::vector<int> ids(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> out;
  for (auto [first, last] : runs)
    for (int id = first; id <= last; ++id) out.push_back(id);
  return out;
}

struct DetectionCase {
  const char* what;
  std::vector<ProbedDisplayMode> display;
  Drivers drivers;
  std::vector<int> detected;
};

void PrintTo(const DetectionCase& c, std::ostream* os) { *os << c.what; }

class Detection : public testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, FindsExactlyTheModesTheEnabledDriversServeUpToTheDisplaysSize) {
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
        DetectionCase{"full-screen DIB serves every mode up to the display's size at every depth",
                      {{800, 600, 32, 60}},
                      kOnly(kDriverFullscreenDib),
                      ids({{0, 56}})},
        // 1366 x 768 lists no 640 x 480 and no 1024 x 768; both fit, 1152 x 864 does not.
        DetectionCase{"full-screen DIB on a display of a size the table lacks",
                      {{1366, 768, 32, 60}},
                      kOnly(kDriverFullscreenDib),
                      ids({{0, 61}, {77, 78}})},
        DetectionCase{"a display smaller than 640 x 480 offers only what fits both ways",
                      {{400, 300, 32, 60}},
                      kAll,
                      ids({{0, 9}, {20, 21}, {24, 24}, {26, 30}})},
        DetectionCase{"a wide display leaves out modes taller than itself",
                      {{1280, 720, 32, 60}},
                      kOnly(kDriverLinear),
                      ids({{47, 56}, {77, 77}})},
        DetectionCase{"standard VGA serves 320 x 200 on any display that holds it",
                      kDesktop,
                      kOnly(kDriverVga),
                      {0}},
        DetectionCase{"standard VGA on a display narrower than 320", {{300, 240, 32, 60}}, kOnly(kDriverVga), {}},
        DetectionCase{"Mode X serves the 8-bit sizes below 640 wide",
                      {{640, 480, 32, 60}},
                      kOnly(kDriverModeX),
                      {0, 5, 10, 15, 20, 21, 22, 23, 24, 26, 32}},
        // The display runs at its largest listed mode: 800 x 600 at 16 bits.
        DetectionCase{"WinDirect serves only the display's own depth",
                      {{640, 480, 32, 60}, {800, 600, 16, 60}},
                      kOnly(kDriverWinDirect),
                      {2, 7, 12, 17, 28, 34, 39, 44, 49, 54}},
        DetectionCase{"DirectDraw adds 8 and 16 bits to the display's own depth",
                      {{400, 300, 24, 60}},
                      kOnly(kDriverDirectDraw),
                      {0, 2, 3, 5, 7, 8, 20, 21, 24, 26, 28, 29}},
        DetectionCase{"VESA VBE serves the classic modes", {{640, 480, 32, 60}}, kOnly(kDriverVbe),
                      ids({{0, 24}, {26, 30}, {32, 51}})},
        DetectionCase{"VBE/AF leaves out 24 bits and wide sizes",
                      {{1920, 1080, 32, 60}},
                      kOnly(kDriverVbeAf),
                      {47, 48, 49, 51, 52, 53, 54, 56, 57, 58, 59, 61, 62, 63, 64, 66, 67, 68, 69, 71}},
        DetectionCase{"Linear serves from 640 x 480 up, wide ones too",
                      {{1366, 768, 32, 60}},
                      kOnly(kDriverLinear),
                      ids({{47, 61}, {77, 78}})}));

struct OwnModeCase {
  const char* what;
  std::vector<ProbedDisplayMode> answer;
  bool hasMode;
  ProbedDisplayMode own;
};

void PrintTo(const OwnModeCase& c, std::ostream* os) { *os << c.what; }

class DisplayFromProbe : public testing::TestWithParam<OwnModeCase> {};

TEST_P(DisplayFromProbe, TheEntryWithTheMostPixelsIsTheDisplaysOwnMode) {
  const OwnModeCase& c = GetParam();
  kit::DisplayOffer display = kit::displayFromProbe(c.answer.data(), static_cast<int>(c.answer.size()));
  EXPECT_EQ(display.hasMode, c.hasMode);
  if (!c.hasMode) return;
  EXPECT_EQ(display.own.width, c.own.width);
  EXPECT_EQ(display.own.height, c.own.height);
  EXPECT_EQ(display.own.bitsPerPixel, c.own.bitsPerPixel);
  EXPECT_EQ(display.own.refreshRate, c.own.refreshRate);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, DisplayFromProbe,
    testing::Values(OwnModeCase{"SDL's answer: the desktop alone", {{1366, 768, 32, 60}}, true, {1366, 768, 32, 60}},
                    OwnModeCase{"the largest wherever it stands",
                                {{800, 600, 16, 60}, {1920, 1080, 32, 75}, {1280, 1024, 24, 60}},
                                true,
                                {1920, 1080, 32, 75}},
                    OwnModeCase{"the first of two as large", {{1280, 720, 16, 60}, {720, 1280, 32, 60}}, true,
                                {1280, 720, 16, 60}},
                    OwnModeCase{"no modes at all", {}, false, {0, 0, 0, 0}}));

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
                                             "320 x 240 VGA 64K color  2 Pages  VBE16.DRV",
                                             "320 x 400 VGA 64K color  2 Pages  VBE16.DRV",
                                             "320 x 480 VGA 64K color  2 Pages  VBE16.DRV",
                                             "400 x 300 VGA 64K color  2 Pages  VBE16.DRV",
                                             "512 x 384 VGA 64K color  2 Pages  VBE16.DRV",
                                             "640 x 350 SVGA 64K color  2 Pages  VBE16.DRV",
                                             "640 x 400 SVGA 64K color  2 Pages  VBE16.DRV",
                                             "640 x 480 SVGA 64K color  2 Pages  ACCEL16.DRV",
                                             "800 x 600 SVGA 64K color  2 Pages  ACCEL16.DRV",
                                             "1024 x 768 SVGA 64K color  2 Pages  ACCEL16.DRV",
                                             "1152 x 864 SVGA 64K color  2 Pages  ACCEL16.DRV",
                                             "1280 x 1024 SVGA 64K color  2 Pages  ACCEL16.DRV"}));
  EXPECT_EQ(std::vector<int>(list, list + 13), (std::vector<int>{2, 7, 12, 17, 28, 34, 39, 44, 49, 54, 59, 64, 69}));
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
