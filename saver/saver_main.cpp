#include "saver/saver_main.h"

#include <cstdint>
#include <ctime>

#include "saver/command_line.h"
#include "saver/config_dialog.h"
#include "saver/input.h"
#include "saver/random.h"
#include "saver/scene.h"
#include "saver/star_field.h"

DriverSelection driverSelection = {1, 1, 1, 1, 1, 1, 1, 1, 1, kOpenGLAutomatic,
                                   kFilter8Bit | kFilter15And16Bit | kFilter24Bit | kFilter32Bit};
char windowsDirectory[256] = {};

namespace {

[[noreturn]] void failWithKitText() { exitWithError(describeResult(takeResultCode())); }

// A picture the prompt needs, whatever the mode: missing or broken, the
// saver says so and ends before anything of the kit is touched.
bool pictureThere(const char* fileName, const char* complaint) {
  if (checkBitmapFile(fileName) != 0) return true;
  MessageBoxA(nullptr, complaint, "Error", MB_ICONERROR);
  return false;
}

void attachHandlers() {
  attachLogicHandler(onLogicPass);
  attachDrawHandler(drawFrame);
  attachKeyDownHandler(onKey);
  attachMouseDownHandler(onMouseDown);
  attachMouseMoveHandler(onMouseMove);
  attachKeyRepeatHandler(onKey);
  attachSuspendHandler(onSuspend);
}

void tearDown() {
  if (starField != nullptr) {
    delete starField;
    starField = nullptr;
  }
  if (saverSettings.passwordEnabled == 1) {
    freeBitmap(promptPicture);
    promptPicture = nullptr;
  }
  showMouseCursor();
  stopIntervalTimer();
}

int runSaverMode() {
  if (saverSettings.passwordEnabled == 1) {
    if (!pictureThere("Keldsavers\\pass.pag", "Fatal Error: Unable to find file pass.pag.")) return 0;
    if (!pictureThere("Keldsavers\\pass2x.pag", "Fatal Error: Unable to find file pass2x.pag.")) return 0;
  }
  initIntervalTimer();
  startIntervalTimer();
  fillDriverSelection(saverSettings);
  applyDriverSelection(driverSelection);
  useFullSystemPalette(1);
  frameworkContext = initFramework("Vortaline");
  if (frameworkContext == nullptr) failWithKitText();
  attachHandlers();
  // The mode's own depth replaces the settings' for the rest of the run;
  // saver mode never saves them.
  queryModeResolution(saverSettings.modeNumber, saverSettings.xResolution, saverSettings.yResolution,
                      saverSettings.colorDepthId);
  FrameworkMode mode;
  lookupFrameworkMode(mode, saverSettings.xResolution, saverSettings.yResolution, saverSettings.colorDepthId);
  // A mode the drivers do not offer leaves the record unfilled; it never
  // reaches the mode set, and the kit's words for it end the saver.
  if (mode.modeNumber == kNoDisplayMode) failWithKitText();
  if (enterDisplayMode(mode, 0, 3, 0) == 0) failWithKitText();
  // With a password the saver keeps the keyboard and the pointer, so that
  // the desktop's shortcuts reach the prompt instead of switching away.
  if (saverSettings.passwordEnabled == 1) setInputGrab(1);
  initScene();
  runFrameworkLoop();
  tearDown();
  return 0;
}

}  // namespace

void fillDriverSelection(const SaverSettings& settings) {
  driverSelection.winDirect = settings.driverWinDirect;
  driverSelection.directDraw = settings.driverDirectDraw;
  driverSelection.vga = settings.driverVga;
  driverSelection.modeX = settings.driverModeX;
  driverSelection.vbe = settings.driverVbe;
  driverSelection.linear = settings.driverLinear;
  driverSelection.vbeAf = settings.driverVbeAf;
  driverSelection.fullscreenDib = settings.driverFullscreenDib;
}

int WINAPI saverMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  seedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
  GetWindowsDirectoryA(windowsDirectory, sizeof windowsDirectory);
  SetCurrentDirectoryA(windowsDirectory);
  saverSettings.setDefaults();
  loadSettings("Keldsavers\\vortalin.ini");

  const ModeChoice choice = chooseMode(saverArgument(GetCommandLineA()));
  if (choice.mode == RunMode::Configuration) {
    DialogBoxParamA(GetModuleHandleA(nullptr), "DIALOG_1", nullptr, configDialogProc, 0);
    return choice.exitCode;
  }
  return runSaverMode();
}
