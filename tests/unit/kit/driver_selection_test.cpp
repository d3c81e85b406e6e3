#include <gtest/gtest.h>
#include <kit.h>

#include <ostream>
#include <vector>

#include "framework_state.h"

namespace {

// A display running at 1280 x 1024, and a small one whose few modes keep the
// lists short.
const ProbedDisplayMode kDisplayModes[] = {{640, 480, 32, 60}, {1280, 1024, 32, 60}};
const kit::DisplayOffer kDisplay = kit::displayFromProbe(kDisplayModes, 2);
const ProbedDisplayMode kSmallDisplayMode = {400, 300, 32, 60};
const kit::DisplayOffer kSmallDisplay = kit::displayFromProbe(&kSmallDisplayMode, 1);

// The record as the saver starts it: every flag on, automatic OpenGL,
// 8-, 15/16-, 24- and 32-bit modes.
DriverSelection saverDefaults() { return DriverSelection{1, 1, 1, 1, 1, 1, 1, 1, 1, kOpenGLAutomatic, 0x0F}; }

std::vector<int> offeredModes() {
  std::vector<int> ids;
  const kit::FrameworkState& f = kit::framework();
  for (int i = 0; i < f.offeredCount; ++i) ids.push_back(f.offered[i].modeNumber);
  return ids;
}

struct SelectionCase {
  const char* what;
  DriverSelection selection;
  std::vector<int> offered;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.what; }

class FrameworkOffer : public testing::TestWithParam<SelectionCase> {};

TEST_P(FrameworkOffer, FollowsTheDriverFlagsAndTheModeFilter) {
  kit::offerModes(GetParam().selection, kSmallDisplay);
  EXPECT_EQ(offeredModes(), GetParam().offered);
  EXPECT_EQ(kit::framework().context.modeCount, static_cast<int32_t>(GetParam().offered.size()));
}

DriverSelection with(DriverSelection s, uint8_t filter) {
  s.modeFilter = filter;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Kit, FrameworkOffer,
    testing::Values(
        SelectionCase{"all drivers, every depth",
                      saverDefaults(),
                      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 24, 26, 27, 28, 29, 30}},
        SelectionCase{"8 bits only", with(saverDefaults(), kFilter8Bit), {0, 5, 20, 21, 24, 26}},
        SelectionCase{"15 and 16 bits only", with(saverDefaults(), kFilter15And16Bit), {1, 2, 6, 7, 27, 28}},
        SelectionCase{"24 and 32 bits", with(saverDefaults(), kFilter24Bit | kFilter32Bit), {3, 4, 8, 9, 29, 30}},
        SelectionCase{"no depth", with(saverDefaults(), 0), {}},
        SelectionCase{"no driver", DriverSelection{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0x0F}, {}},
        SelectionCase{"WinDirect alone", DriverSelection{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0x0F}, {4, 9, 30}}));

TEST(FrameworkOffer, TheDriverFlagsGoInTheKitsOrder) {
  // The eighth flag is the full-screen DIB, the fourth Mode X.
  kit::offerModes(DriverSelection{0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0x0F}, kSmallDisplay);
  EXPECT_STREQ(kit::framework().offered[0].driverName, "FDIB8.DRV");
  kit::offerModes(DriverSelection{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0x0F}, kSmallDisplay);
  EXPECT_EQ(offeredModes(), (std::vector<int>{0, 5, 20, 21, 24, 26}));
  EXPECT_STREQ(kit::framework().offered[0].driverName, "VGAX8.DRV");
}

// The display lists only 640 x 480 and 1280 x 1024; the sizes between them
// are offered all the same, and so is one the display never had.
TEST(FrameworkOffer, SizesTheDisplayDoesNotListAreOfferedUpToItsOwn) {
  const ProbedDisplayMode laptop = {1366, 768, 32, 60};
  kit::offerModes(saverDefaults(), kit::displayFromProbe(&laptop, 1));
  FrameworkMode record;
  EXPECT_EQ(lookupFrameworkMode(&record, 640, 480, 16), 1);
  EXPECT_EQ(record.modeNumber, 49);
  EXPECT_EQ(lookupFrameworkMode(&record, 1024, 768, 8), 1);
  EXPECT_EQ(lookupFrameworkMode(&record, 1366, 768, 32), 1);
  EXPECT_EQ(lookupFrameworkMode(&record, 1280, 1024, 16), 0);
  EXPECT_EQ(takeResultCode(), kResultModeNotOffered);
}

TEST(LookupFrameworkMode, FillsTheRecordOfTheOfferedMode) {
  kit::offerModes(saverDefaults(), kDisplay);
  FrameworkMode record;
  EXPECT_EQ(lookupFrameworkMode(&record, 640, 480, 16), 1);
  EXPECT_EQ(record.modeNumber, 49);
  EXPECT_EQ(record.width, 640);
  EXPECT_EQ(record.height, 480);
  EXPECT_EQ(record.bitsPerPixel, 16);
  EXPECT_EQ(record.pages, 2);
  EXPECT_EQ(record.flags, kFrameworkModeFullScreen | kFrameworkModeOpenGL);
  EXPECT_STREQ(record.driverName, "ACCEL16.DRV");
}

TEST(LookupFrameworkMode, AModeNotOfferedLeavesTheRecordUnfilledAndEnterRefusesIt) {
  kit::offerModes(saverDefaults(), kDisplay);
  FrameworkMode record;
  lookupFrameworkMode(&record, 640, 480, 16);
  takeResultCode();
  EXPECT_EQ(lookupFrameworkMode(&record, 1600, 1200, 16), 0);
  EXPECT_EQ(takeResultCode(), kResultModeNotOffered);
  EXPECT_EQ(record.modeNumber, kNoDisplayMode);
  EXPECT_EQ(enterDisplayMode(&record, 0, 3, 0), 0);
  EXPECT_EQ(takeResultCode(), kResultInvalidMode);
}

TEST(LookupFrameworkMode, NullRecordsAreRefused) {
  EXPECT_EQ(lookupFrameworkMode(nullptr, 640, 480, 16), 0);
  EXPECT_EQ(takeResultCode(), kResultNullArgument);
  EXPECT_EQ(enterDisplayMode(nullptr, 0, 3, 0), 0);
  EXPECT_EQ(takeResultCode(), kResultNullArgument);
}

TEST(ApplyDriverSelection, KeepsTheRecordForTheFrameworkAndRefusesNull) {
  DriverSelection s = saverDefaults();
  s.vga = 0;
  s.modeFilter = kFilter8Bit;
  EXPECT_EQ(applyDriverSelection(&s), 1);
  EXPECT_EQ(kit::framework().selection.vga, 0);
  EXPECT_EQ(kit::framework().selection.modeFilter, kFilter8Bit);
  EXPECT_EQ(applyDriverSelection(nullptr), 0);
  EXPECT_EQ(takeResultCode(), kResultNullArgument);
  applyDriverSelection(saverDefaults());
}

TEST(FrameworkWithoutStart, RefusesWhatNeedsIt) {
  runFrameworkLoop();
  EXPECT_EQ(takeResultCode(), kResultFrameworkMissing);
  EXPECT_EQ(setupGLContext(kGLDoubleBuffer | kGLDepth), 0);
  EXPECT_EQ(takeResultCode(), kResultNoDisplayMode);
  EXPECT_EQ(setupGLContext(kGLIndex), 0);
  EXPECT_EQ(takeResultCode(), kResultBadGLFlags);
  presentFrame(1);
  EXPECT_EQ(takeResultCode(), kResultNoGLContext);
  EXPECT_EQ(initFramework(nullptr), nullptr);
  EXPECT_EQ(takeResultCode(), kResultNullArgument);
}

}  // namespace
