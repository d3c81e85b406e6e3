#include "saver/settings.h"

#include <sodium.h>

#include <cstring>

static_assert(kPasswordDigestBytes == crypto_pwhash_STRBYTES, "stored form is libsodium's hash string");
static_assert(kPasswordDigestBytes > kMaxPasswordChars && kPasswordDigestBytes <= 32767,
              "a stored form must never be mistaken for a clear-text record");

namespace {

// libsodium picks its fastest routines once; every later call is a no-op.
bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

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
  // Zeroed first, so the bytes behind the hash string are always the same.
  char digest[crypto_pwhash_STRBYTES] = {};
  if (!sodiumReady() ||
      crypto_pwhash_str(digest, text, length, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    // Out of memory for the hash: the password stays what it was rather than
    // silently becoming none.
    return;
  }
  passwordDigest.assign(digest, sizeof digest);
}

bool SaverSettings::passwordMatches(const char* text) const {
  const std::size_t length = text == nullptr ? 0 : std::strlen(text);
  if (passwordDigest.empty()) return length == 0;
  if (passwordDigest.size() != static_cast<std::size_t>(kPasswordDigestBytes) || !sodiumReady()) return false;
  // c_str() ends the stored form with a 0 even when the file filled all of it.
  return crypto_pwhash_str_verify(passwordDigest.c_str(), text == nullptr ? "" : text, length) == 0;
}

std::int32_t saveSettings(const char* fileName) { return saverSettings.save(fileName) == 1 ? 1 : 0; }

std::int32_t loadSettings(const char* fileName) { return saverSettings.load(fileName) == 1 ? 1 : 0; }
