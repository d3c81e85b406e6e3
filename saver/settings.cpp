#include "saver/settings.h"

#include <cstring>

#include "saver/password_form.h"

SaverSettings::SaverSettings() : modeList(nullptr) { setDefaults(); }

SaverSettings::~SaverSettings() = default;

void SaverSettings::setDefaults() {
  formatVersion = 1.1f;
  passwordEnabled = 0;
  passwordDigest.clear();
  colorDepthId = 154;
  modeNumber = 49;
  xResolution = 640;
  yResolution = 480;
  driverFullscreenDib = 1;
  driverVbe = 1;
  driverVbeAf = 1;
  driverVga = 1;
  driverModeX = 1;
  driverDirectDraw = 1;
  driverWinDirect = 1;
  driverLinear = 1;
  speed = 0;
  starCount = 120;
  rotateStars = 0;
  colorCycling = 1;
  colorMode = 403;
  showSquares = 0;
  showTriangles = 0;
  showDonuts = 0;
  showLetters = 0;
  showNumbers = 0;
  showSpheres = 0;
  showCones = 0;
  showCubes = 1;
  shinyObjects = 0;
  transparency = 0;
  objectCount = 70;
  rotateX = 1;
  rotateY = 1;
  rotateZ = 1;
  moveClover = 0;
  moveSwirl = 0;
  moveBounce = 0;
  moveBounceSwirl = 1;
  moveRotateLarge = 0;
  moveRotateSmall = 0;
  moveWarp = 1;
  moveTSpin = 1;
  moveBounceSwirl2 = 1;
}

void SaverSettings::setPassword(const char* text) {
  const std::size_t length = text == nullptr ? 0 : std::strlen(text);
  if (length == 0) {
    passwordDigest.clear();
    return;
  }
  // Out of memory for the hash: the password stays what it was rather than
  // silently becoming none.
  makeStoredForm(text, length, passwordDigest);
}

bool SaverSettings::passwordMatches(const char* text) const {
  const std::size_t length = text == nullptr ? 0 : std::strlen(text);
  if (passwordDigest.empty()) return length == 0;
  return storedFormMatches(passwordDigest, text == nullptr ? "" : text, length);
}

std::int32_t saveSettings(const char* fileName) { return saverSettings.save(fileName) == 1 ? 1 : 0; }

std::int32_t loadSettings(const char* fileName) { return saverSettings.load(fileName) == 1 ? 1 : 0; }
