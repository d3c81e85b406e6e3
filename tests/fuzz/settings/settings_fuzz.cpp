// The settings file reader, fed any bytes as "vortalin.ini". For every input:
// - a load that fails changes no field;
// - a load that succeeds survives a save and a second load unchanged, and
//   never touches the fields the file does not hold;
// - the stored password form is empty or exactly its full length, and one
//   taken from a file asks no more of a check than our own stored forms.
#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "saver/settings.h"

namespace {

using Int16Field = std::int16_t SaverSettings::*;
using Int32Field = std::int32_t SaverSettings::*;

// Every field of the record but the version, the digest and the mode list.
constexpr std::array<Int16Field, 37> kInt16Fields = {
    &SaverSettings::passwordEnabled,     &SaverSettings::driverFullscreenDib, &SaverSettings::driverVbe,
    &SaverSettings::driverVbeAf,         &SaverSettings::driverVga,           &SaverSettings::driverModeX,
    &SaverSettings::driverDirectDraw,    &SaverSettings::driverWinDirect,     &SaverSettings::driverLinear,
    &SaverSettings::speed,               &SaverSettings::starCount,           &SaverSettings::rotateStars,
    &SaverSettings::colorCycling,        &SaverSettings::colorMode,           &SaverSettings::showSquares,
    &SaverSettings::showTriangles,       &SaverSettings::showDonuts,          &SaverSettings::showLetters,
    &SaverSettings::showNumbers,         &SaverSettings::showSpheres,         &SaverSettings::showCones,
    &SaverSettings::showCubes,           &SaverSettings::shinyObjects,        &SaverSettings::transparency,
    &SaverSettings::objectCount,         &SaverSettings::rotateX,             &SaverSettings::rotateY,
    &SaverSettings::rotateZ,             &SaverSettings::moveClover,          &SaverSettings::moveSwirl,
    &SaverSettings::moveBounce,          &SaverSettings::moveBounceSwirl,     &SaverSettings::moveRotateLarge,
    &SaverSettings::moveRotateSmall,     &SaverSettings::moveWarp,            &SaverSettings::moveTSpin,
    &SaverSettings::moveBounceSwirl2,
};
constexpr std::array<Int32Field, 2> kStoredInt32Fields = {&SaverSettings::modeNumber, &SaverSettings::colorDepthId};
constexpr std::array<Int32Field, 2> kUnstoredInt32Fields = {&SaverSettings::xResolution,
                                                            &SaverSettings::yResolution};

DetectedModeList modeListBuffer[] = {12, 49, 255};

// A record no file is likely to reproduce by chance, with a password set.
SaverSettings recordBefore() {
  SaverSettings record;
  std::int16_t next = 1000;
  for (Int16Field field : kInt16Fields) record.*field = next++;
  record.modeNumber = 100001;
  record.colorDepthId = 100002;
  record.xResolution = 1234;
  record.yResolution = 987;
  record.modeList = modeListBuffer;
  record.setPassword("before");
  return record;
}

bool sameStoredFields(const SaverSettings& a, const SaverSettings& b) {
  for (Int16Field field : kInt16Fields) {
    if (a.*field != b.*field) return false;
  }
  for (Int32Field field : kStoredInt32Fields) {
    if (a.*field != b.*field) return false;
  }
  // The file holds the digest only behind a password flag.
  return a.formatVersion == b.formatVersion && (a.passwordEnabled == 0 || a.passwordDigest == b.passwordDigest);
}

bool sameRecord(const SaverSettings& a, const SaverSettings& b) {
  for (Int32Field field : kUnstoredInt32Fields) {
    if (a.*field != b.*field) return false;
  }
  return sameStoredFields(a, b) && a.passwordDigest == b.passwordDigest && a.modeList == b.modeList;
}

bool digestLengthHolds(const SaverSettings& record) {
  return record.passwordDigest.empty() || record.passwordDigest.size() == std::size_t{kPasswordDigestBytes};
}

// The costs written in a stored form, within what our own stored forms ask.
bool costsWithinOurs(const std::string& digest) {
  unsigned long memoryKiB = 0;
  unsigned long passes = 0;
  unsigned long lanes = 0;
  if (std::sscanf(digest.c_str(), "$argon2id$v=19$m=%lu,t=%lu,p=%lu$", &memoryKiB, &passes, &lanes) != 3) {
    return false;
  }
  return memoryKiB <= crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 && passes <= crypto_pwhash_OPSLIMIT_INTERACTIVE &&
         lanes == 1;
}

std::size_t savedSize(const SaverSettings& record) {
  if (record.passwordEnabled == 0) return 86;
  return 88 + record.passwordDigest.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string input = fuzz::scratchFile("vortalin.ini");
  static const std::string saved = fuzz::scratchFile("saved.ini");
  static const SaverSettings before = recordBefore();
  fuzz::writeFile(input, std::string(reinterpret_cast<const char*>(data), size));

  SaverSettings loaded = before;
  const std::int32_t result = loaded.load(input.c_str());
  FUZZ_CHECK(result == 0 || result == 1);
  FUZZ_CHECK(digestLengthHolds(loaded));
  if (result == 1) {
    FUZZ_CHECK(sameRecord(loaded, before));
    return 0;
  }
  FUZZ_CHECK(loaded.modeList == before.modeList);
  FUZZ_CHECK(loaded.xResolution == before.xResolution && loaded.yResolution == before.yResolution);
  FUZZ_CHECK(loaded.formatVersion == 1.1f);
  if (loaded.passwordDigest != before.passwordDigest && !loaded.passwordDigest.empty()) {
    FUZZ_CHECK(costsWithinOurs(loaded.passwordDigest));
  }

  FUZZ_CHECK(loaded.save(saved.c_str()) == 0);
  FUZZ_CHECK(fuzz::readFile(saved).size() == savedSize(loaded));
  FUZZ_CHECK(!fuzz::fileExists(saved + ".new"));
  SaverSettings again;  // the defaults: nothing to fall back on from the first record
  FUZZ_CHECK(again.load(saved.c_str()) == 0);
  FUZZ_CHECK(sameStoredFields(loaded, again));
  FUZZ_CHECK(digestLengthHolds(again));
  return 0;
}
