// The settings file: a fixed run of little-endian numbers, no text, no keys.
#include <host_path.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "saver/file_replace.h"
#include "saver/password_form.h"
#include "saver/settings.h"

namespace {

constexpr float kFormatVersion = 1.1f;

// The 36 int16 fields, in the one order both the writer and the reader use.
constexpr std::array<std::int16_t SaverSettings::*, 36> kBlockFields = {
    &SaverSettings::driverFullscreenDib, &SaverSettings::driverVbe,       &SaverSettings::driverVbeAf,
    &SaverSettings::driverVga,           &SaverSettings::driverModeX,     &SaverSettings::driverDirectDraw,
    &SaverSettings::driverWinDirect,     &SaverSettings::driverLinear,    &SaverSettings::speed,
    &SaverSettings::starCount,           &SaverSettings::rotateStars,     &SaverSettings::colorCycling,
    &SaverSettings::colorMode,           &SaverSettings::showSquares,     &SaverSettings::showTriangles,
    &SaverSettings::showDonuts,          &SaverSettings::showLetters,     &SaverSettings::showNumbers,
    &SaverSettings::showSpheres,         &SaverSettings::showCones,       &SaverSettings::showCubes,
    &SaverSettings::shinyObjects,        &SaverSettings::transparency,    &SaverSettings::objectCount,
    &SaverSettings::rotateX,             &SaverSettings::rotateY,         &SaverSettings::rotateZ,
    &SaverSettings::moveClover,          &SaverSettings::moveSwirl,       &SaverSettings::moveBounce,
    &SaverSettings::moveBounceSwirl,     &SaverSettings::moveRotateLarge, &SaverSettings::moveRotateSmall,
    &SaverSettings::moveWarp,            &SaverSettings::moveTSpin,       &SaverSettings::moveBounceSwirl2,
};

void putUnsigned(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void putInt16(std::string& out, std::int16_t value) { putUnsigned(out, static_cast<std::uint16_t>(value), 2); }
void putInt32(std::string& out, std::int32_t value) { putUnsigned(out, static_cast<std::uint32_t>(value), 4); }
void putFloat(std::string& out, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  putUnsigned(out, bits, 4);
}

std::string encode(const SaverSettings& settings) {
  std::string bytes;
  putFloat(bytes, settings.formatVersion);
  putInt16(bytes, settings.passwordEnabled);
  if (settings.passwordEnabled != 0) {
    if (settings.passwordDigest.empty()) {
      putInt16(bytes, 0);
    } else {
      std::string stored = settings.passwordDigest;
      stored.resize(kPasswordDigestBytes, '\0');
      putInt16(bytes, static_cast<std::int16_t>(kPasswordDigestBytes));
      bytes += stored;
    }
  }
  putInt32(bytes, settings.modeNumber);
  putInt32(bytes, settings.colorDepthId);
  for (auto field : kBlockFields) putInt16(bytes, settings.*field);
  return bytes;
}

// Hands out the file's bytes field by field. A field the end of the file
// cuts (wholly or in part) is not delivered, so it keeps its old value.
class FieldReader {
 public:
  explicit FieldReader(std::istream& in) : in_(in) {}

  bool bytes(char* out, std::size_t size) {
    if (size == 0) return true;
    std::string buffer(size, '\0');
    in_.read(buffer.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(in_.gcount()) != size) return false;
    std::memcpy(out, buffer.data(), size);
    return true;
  }
  bool uint(std::uint32_t& value, int size) {
    unsigned char raw[4];
    if (!bytes(reinterpret_cast<char*>(raw), static_cast<std::size_t>(size))) return false;
    value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | raw[i];
    return true;
  }
  void int16(std::int16_t& field) {
    std::uint32_t value;
    if (uint(value, 2)) field = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  }
  void int32(std::int32_t& field) {
    std::uint32_t value;
    if (uint(value, 4)) field = static_cast<std::int32_t>(value);
  }
  void float32(float& field) {
    std::uint32_t value;
    if (uint(value, 4)) std::memcpy(&field, &value, sizeof field);
  }

 private:
  std::istream& in_;
};

enum class RecordResult { Read, Odd };

// The password record: the stored form as it is (n = its length), or a
// clear text of 0 to 43 bytes that becomes the stored form. Any other
// length is no record this saver ever wrote, and neither is a stored form
// of another shape or one that asks more of each check than ours do.
RecordResult readPasswordRecord(FieldReader& reader, SaverSettings& settings) {
  std::uint32_t raw;
  if (!reader.uint(raw, 2)) return RecordResult::Read;  // the file ends here
  const auto length = static_cast<std::int16_t>(static_cast<std::uint16_t>(raw));

  if (length == kPasswordDigestBytes) {
    std::string stored(kPasswordDigestBytes, '\0');
    if (!reader.bytes(stored.data(), stored.size())) return RecordResult::Read;
    if (!isAcceptableStoredForm(stored)) return RecordResult::Odd;
    settings.passwordDigest = stored;
    return RecordResult::Read;
  }
  if (length >= 0 && length <= kMaxPasswordChars) {
    char text[kMaxPasswordChars + 1] = {};
    if (reader.bytes(text, static_cast<std::size_t>(length))) settings.setPassword(text);
    return RecordResult::Read;
  }
  return RecordResult::Odd;
}

}  // namespace

std::int32_t SaverSettings::save(const char* fileName) const {
  const std::string bytes = encode(*this);
  return replaceFile(fileName, [&bytes](std::ostream& out) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out.good();
  });
}

std::int32_t SaverSettings::load(const char* fileName) {
  const std::string path = hostPath(fileName);
  // A directory opens for reading on this host, yet holds no settings.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return 1;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return 1;
  FieldReader reader(in);

  // Read into a copy, so a file that turns out foreign changes nothing.
  SaverSettings loaded(*this);
  reader.float32(loaded.formatVersion);
  if (loaded.formatVersion != kFormatVersion) {
    formatVersion = kFormatVersion;
    return 1;
  }
  reader.int16(loaded.passwordEnabled);
  if (loaded.passwordEnabled != 0 && readPasswordRecord(reader, loaded) == RecordResult::Odd) return 1;
  reader.int32(loaded.modeNumber);
  reader.int32(loaded.colorDepthId);
  for (auto field : kBlockFields) reader.int16(loaded.*field);

  *this = loaded;
  return 0;
}
