// The kit as the saver calls it: its start-up, scene, password prompt and
// configuration dialog, each call written the way that code writes it, with
// the saver's own settings record and no casts. The saver-mode sequence needs
// a display, so it is compiled here and run by the GL tests; the dialog's
// mode list runs headless on a fake display.
#include <saver/label_font.h>
#include <saver/settings.h>

#include <gltt.h>
#include <gtest/gtest.h>
#include <kit.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "fake_display.h"

// ------------------------------------------------- the saver's side, compiled

DriverSelection driverSelection = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0x0F};
FrameworkContext* frameworkContext = nullptr;
LoadedBitmap* promptPicture = nullptr;
bool saverPasswordEnabled = false;

int saverState = -1;

void onLogicPass() {
  if (saverState == 0) requestLoopExit();
}
void drawFrame() {}
void onKey(InputEvent* event) {
  std::uint8_t code = static_cast<std::uint8_t>(event->message & 0xFF);
  if (code == 13) requestLoopExit();
}
void onMouseDown(InputEvent*) {}
void onMouseMove(InputEvent* event) {
  if (event->x > 4 || event->y > 4) requestLoopExit();
}
SuspendAnswer onSuspend(DrawContext*, SuspendReason reason) {
  if (!saverPasswordEnabled && reason == Deactivating) {
    stopIntervalTimer();
    requestLoopExit();
    std::exit(0);
  }
  return StayActive;
}

static_assert(std::is_same_v<decltype(&onLogicPass), LoopHandler>);
static_assert(std::is_same_v<decltype(&onKey), EventHandler>);
static_assert(std::is_same_v<decltype(&onSuspend), SuspendHandler>);
static_assert(Deactivating == 1 && Reactivated == 2);
static_assert(StayActive == 0 && WaitWhileInactive == 1 && RunWhileInactive == 2);
static_assert(std::is_same_v<decltype(readIntervalTimer()), std::uint32_t>);
static_assert(std::is_same_v<decltype(queryDetectedModes()), decltype(SaverSettings::modeList)>);

// The event's fields in the order the handlers know them.
static_assert(offsetof(InputEvent, code) < offsetof(InputEvent, time));
static_assert(offsetof(InputEvent, time) < offsetof(InputEvent, x));
static_assert(offsetof(InputEvent, x) < offsetof(InputEvent, y));
static_assert(offsetof(InputEvent, y) < offsetof(InputEvent, message));
static_assert(offsetof(InputEvent, message) < offsetof(InputEvent, modifiers));
// The context's first field is where 2D drawing goes.
static_assert(offsetof(FrameworkContext, drawContext) == 0);

// The first eight flags from the settings, in the kit's order, each widened
// with its sign.
void fillDriverFlags(const SaverSettings& settings) {
  driverSelection.winDirect = settings.driverWinDirect;
  driverSelection.directDraw = settings.driverDirectDraw;
  driverSelection.vga = settings.driverVga;
  driverSelection.modeX = settings.driverModeX;
  driverSelection.vbe = settings.driverVbe;
  driverSelection.linear = settings.driverLinear;
  driverSelection.vbeAf = settings.driverVbeAf;
  driverSelection.fullscreenDib = settings.driverFullscreenDib;
}

// Saver start-up from the timer to the teardown.
void saverModeStartUp(SaverSettings& settings) {
  initIntervalTimer();
  startIntervalTimer();
  fillDriverFlags(settings);
  applyDriverSelection(driverSelection);
  useFullSystemPalette(1);
  frameworkContext = initFramework("Vortaline");
  if (frameworkContext == nullptr) exitWithError(describeResult(takeResultCode()));
  attachLogicHandler(onLogicPass);
  attachDrawHandler(drawFrame);
  attachKeyDownHandler(onKey);
  attachMouseDownHandler(onMouseDown);
  attachMouseMoveHandler(onMouseMove);
  attachKeyRepeatHandler(onKey);
  attachSuspendHandler(onSuspend);
  queryModeResolution(settings.modeNumber, settings.xResolution, settings.yResolution, settings.colorDepthId);
  FrameworkMode record;
  lookupFrameworkMode(record, settings.xResolution, settings.yResolution, settings.colorDepthId);
  if (enterDisplayMode(record, 0, 3, 0) == 0) exitWithError(describeResult(takeResultCode()));
  // The scene's set-up.
  if (setupGLContext(kGLRgb | kGLDoubleBuffer | kGLDepth) == 0) exitWithError(describeResult(takeResultCode()));
  if (settings.passwordEnabled == 1) {
    const char* name = settings.xResolution > 640 && settings.yResolution > 480 ? "Keldsavers\\pass2x.pag"
                                                                               : "Keldsavers\\pass.pag";
    promptPicture = readBitmapFile(name, 1);
    if (promptPicture == nullptr) exitWithError(describeResult(takeResultCode()));
  }
  if (labelFace.open("Arial.ttf") == 0) exitWithError("Cant open arial.ttf");
  labelFont = new GLTTFont(&labelFace);
  if (labelFont->create(20) == 0) exitWithError("Cant make font");
  hideMouseCursor();
  runFrameworkLoop();
  if (settings.passwordEnabled == 1) freeBitmap(promptPicture);
  showMouseCursor();
  stopIntervalTimer();
}

// The draw handler's kit calls, the prompt's among them.
void drawPassWithPrompt(const SaverSettings& settings, std::uint32_t& startTime, int typedLength) {
  if (readIntervalTimer() > 500000000u) {
    stopIntervalTimer();
    startIntervalTimer();
  }
  const int s = 1, halfWidth = 92, halfHeight = 18;
  drawBitmap(frameworkContext->drawContext, settings.xResolution / 2 - halfWidth,
             settings.yResolution / 2 - halfHeight, promptPicture, 0);
  setDrawColor(0, 0, 0);
  for (int k = 0; k < typedLength; ++k)
    drawFilledEllipse(settings.xResolution / 2 - halfWidth + 8 * s + 4 * s * k, settings.yResolution / 2 + s, s, s);
  std::uint32_t now = readIntervalTimer();
  if (now - startTime > 20000000u) startTime = now;
  presentFrame(1);
}

// The configuration dialog's detection.
DetectedModeList* detectModes(const SaverSettings& settings) {
  disableAllDisplayDrivers();
  enableDisplayDrivers(settings.driverWinDirect, settings.driverDirectDraw, settings.driverVga,
                       settings.driverModeX, settings.driverVbe, settings.driverLinear, settings.driverVbeAf,
                       settings.driverFullscreenDib);
  int32_t driver = -1, mode = -1;
  probeDisplayDrivers(driver, mode);
  DetectedModeList* list = queryDetectedModes();
  disableAllDisplayDrivers();
  return list;
}

// The dialog's list filling; the lines it would append.
std::vector<std::string> fillModeList(SaverSettings& settings, int32_t wantedBits) {
  std::vector<std::string> lines;
  settings.modeList = detectModes(settings);
  enableDisplayDrivers(settings.driverWinDirect, settings.driverDirectDraw, settings.driverVga,
                       settings.driverModeX, settings.driverVbe, settings.driverLinear, settings.driverVbeAf,
                       settings.driverFullscreenDib);
  int k = 0;
  for (int i = 0; settings.modeList[i] != 255; ++i) {
    std::uint8_t m = settings.modeList[i];
    int32_t width = 0, height = 0, bits = 0;
    queryModeResolution(m, width, height, bits);
    if (bits != wantedBits) continue;
    settings.modeList[k++] = m;
    int pages = queryModePages(m);
    lines.push_back(std::string(queryModeName(m)) + "  " + std::to_string(pages) + (pages >= 2 ? " Pages" : " Page") +
                    "  " + queryModeDriver(m));
  }
  disableAllDisplayDrivers();
  return lines;
}

// ------------------------------------------------------------------ the tests

namespace {

struct FillCase {
  int32_t bits;
  std::vector<std::string> lines;
  std::vector<int> list;  // the whole list afterwards, its end mark included
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.bits << " bits"; }

class SaverModeList : public testing::TestWithParam<FillCase> {};

// The ids from `first` to `last`, both included.
std::vector<int> idRun(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

std::vector<int> joined(std::vector<int> front, const std::vector<int>& back) {
  front.insert(front.end(), back.begin(), back.end());
  front.push_back(255);
  return front;
}

// The display runs at 800 x 600: every mode up to that size is detected, ids
// 0 to 56. The matching modes gather at the front in their detected order;
// behind them the list keeps what it held, and the end mark stays where it was.
TEST_P(SaverModeList, CompactsTheKitsListInPlaceAndNamesEachLine) {
  FakeDisplay display({{640, 480, 32, 60}, {800, 600, 32, 60}});
  SaverSettings settings;
  settings.driverWinDirect = settings.driverDirectDraw = settings.driverVga = settings.driverModeX = 1;
  settings.driverVbe = settings.driverLinear = settings.driverVbeAf = settings.driverFullscreenDib = 1;
  EXPECT_EQ(fillModeList(settings, GetParam().bits), GetParam().lines);
  ASSERT_EQ(settings.modeList, queryDetectedModes());
  std::vector<int> list;
  for (int i = 0; i <= 57; ++i) list.push_back(settings.modeList[i]);
  EXPECT_EQ(list, GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, SaverModeList,
    testing::Values(FillCase{16,
                             {"320 x 200 VGA 64K color  2 Pages  VBE16.DRV",
                              "320 x 240 VGA 64K color  2 Pages  VBE16.DRV",
                              "320 x 400 VGA 64K color  2 Pages  VBE16.DRV",
                              "320 x 480 VGA 64K color  2 Pages  VBE16.DRV",
                              "400 x 300 VGA 64K color  2 Pages  VBE16.DRV",
                              "512 x 384 VGA 64K color  2 Pages  VBE16.DRV",
                              "640 x 350 SVGA 64K color  2 Pages  VBE16.DRV",
                              "640 x 400 SVGA 64K color  2 Pages  VBE16.DRV",
                              "640 x 480 SVGA 64K color  2 Pages  ACCEL16.DRV",
                              "800 x 600 SVGA 64K color  2 Pages  ACCEL16.DRV"},
                             joined({2, 7, 12, 17, 28, 34, 39, 44, 49, 54}, idRun(10, 56))},
                    FillCase{24,
                             {"320 x 200 VGA 16M color  2 Pages  VBE24.DRV",
                              "320 x 240 VGA 16M color  2 Pages  VBE24.DRV",
                              "320 x 400 VGA 16M color  2 Pages  VBE24.DRV",
                              "320 x 480 VGA 16M color  2 Pages  VBE24.DRV",
                              "400 x 300 VGA 16M color  2 Pages  VBE24.DRV",
                              "512 x 384 VGA 16M color  2 Pages  VBE24.DRV",
                              "640 x 350 SVGA 16M color  2 Pages  VBE24.DRV",
                              "640 x 400 SVGA 16M color  2 Pages  VBE24.DRV",
                              "640 x 480 SVGA 16M color  2 Pages  LINEAR24.DRV",
                              "800 x 600 SVGA 16M color  2 Pages  LINEAR24.DRV"},
                             joined({3, 8, 13, 18, 29, 35, 40, 45, 50, 55}, idRun(10, 56))},
                    // A colour depth none of the buttons gives: nothing matches.
                    FillCase{0, {}, joined({}, idRun(0, 56))}));

// The drivers go in the kit's order, widened with their sign; the ninth flag
// and the two bytes keep what the record started with.
TEST(SaverDriverSelection, StartsWithEveryFlagOnAndTakesTheSettingsInTheKitsOrder) {
  SaverSettings settings;
  settings.driverWinDirect = 0;
  settings.driverDirectDraw = 1;
  settings.driverVga = -1;
  settings.driverModeX = 0;
  settings.driverVbe = 1;
  settings.driverLinear = 0;
  settings.driverVbeAf = 1;
  settings.driverFullscreenDib = 0;
  DriverSelection before = driverSelection;
  EXPECT_EQ(before.hardwareOpenGL, 1);
  EXPECT_EQ(before.openGLType, kOpenGLAutomatic);
  EXPECT_EQ(before.modeFilter, kFilter8Bit | kFilter15And16Bit | kFilter24Bit | kFilter32Bit);
  fillDriverFlags(settings);
  const DriverSelection& d = driverSelection;
  EXPECT_EQ((std::vector<int32_t>{d.winDirect, d.directDraw, d.vga, d.modeX, d.vbe, d.linear, d.vbeAf,
                                  d.fullscreenDib, d.hardwareOpenGL}),
            (std::vector<int32_t>{0, 1, -1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(applyDriverSelection(driverSelection), 1);
  driverSelection = before;
}

}  // namespace
