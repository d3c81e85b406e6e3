// The saver's settings record and its binary settings file.
#ifndef VORTALINE_SAVER_SETTINGS_H
#define VORTALINE_SAVER_SETTINGS_H

#include <cstdint>
#include <string>

// The graphics kit's detected mode list: unsigned bytes, each a mode number,
// ended by 255. The kit's header declares the same type under the same guard.
#ifndef VORTALINE_DETECTED_MODE_LIST
#define VORTALINE_DETECTED_MODE_LIST
typedef unsigned char DetectedModeList;
#endif

// Longest password text the prompt and the password dialog take, and the
// longest clear-text password record a settings file may hold.
constexpr int kMaxPasswordChars = 43;

// Length of the password's stored form: an Argon2id hash string (salt and
// parameters inside) with its zero padding, as libsodium lays it out.
constexpr int kPasswordDigestBytes = 128;

class SaverSettings {
 public:
  SaverSettings();
  ~SaverSettings();

  void setDefaults();
  // 0 on success, 1 on failure.
  std::int32_t save(const char* fileName) const;
  std::int32_t load(const char* fileName);

  // The record never keeps the clear text: only its salted digest.
  void setPassword(const char* text);
  bool passwordMatches(const char* text) const;

  float formatVersion;
  std::int16_t passwordEnabled;
  std::string passwordDigest;  // empty, or exactly kPasswordDigestBytes bytes
  DetectedModeList* modeList;  // first entry of the kit's buffer; not owned
  std::int32_t colorDepthId;
  std::int32_t modeNumber;
  std::int32_t xResolution;
  std::int32_t yResolution;
  std::int16_t driverFullscreenDib;
  std::int16_t driverVbe;
  std::int16_t driverVbeAf;
  std::int16_t driverVga;
  std::int16_t driverModeX;
  std::int16_t driverDirectDraw;
  std::int16_t driverWinDirect;
  std::int16_t driverLinear;
  std::int16_t speed;
  std::int16_t starCount;
  std::int16_t rotateStars;
  std::int16_t colorCycling;
  std::int16_t colorMode;
  std::int16_t showSquares;
  std::int16_t showTriangles;
  std::int16_t showDonuts;
  std::int16_t showLetters;
  std::int16_t showNumbers;
  std::int16_t showSpheres;
  std::int16_t showCones;
  std::int16_t showCubes;
  std::int16_t shinyObjects;
  std::int16_t transparency;
  std::int16_t objectCount;
  std::int16_t rotateX;
  std::int16_t rotateY;
  std::int16_t rotateZ;
  std::int16_t moveClover;
  std::int16_t moveSwirl;
  std::int16_t moveBounce;
  std::int16_t moveBounceSwirl;
  std::int16_t moveRotateLarge;
  std::int16_t moveRotateSmall;
  std::int16_t moveWarp;
  std::int16_t moveTSpin;
  std::int16_t moveBounceSwirl2;
};

// The one settings record of the saver, defined in globals.cpp.
extern SaverSettings saverSettings;

// save/load on saverSettings: 1 when that reported failure, else 0.
std::int32_t saveSettings(const char* fileName);
std::int32_t loadSettings(const char* fileName);

#endif
