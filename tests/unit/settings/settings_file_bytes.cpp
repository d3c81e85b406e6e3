#include "settings_file_bytes.h"

std::string le16(int value) {
  const auto bits = static_cast<std::uint16_t>(value);
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

std::string le32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return le16(static_cast<int>(bits & 0xFFFF)) + le16(static_cast<int>(bits >> 16));
}

std::string defaultsFile() {
  const unsigned char bytes[] = {
      0xCD, 0xCC, 0x8C, 0x3F,  // version 1.1
      0x00, 0x00,              // no password
      0x31, 0x00, 0x00, 0x00,  // mode 49
      0x9A, 0x00, 0x00, 0x00,  // colour depth 154
      0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00,  // drivers
      0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00,
      0x00, 0x00,  // speed
      0x78, 0x00,  // 120 stars
      0x00, 0x00,  // star rotation off
      0x01, 0x00,  // colour cycling on
      0x93, 0x01,  // blended colours (403)
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // squares to cones off
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x01, 0x00,  // cubes on
      0x00, 0x00,  // not shiny
      0x00, 0x00,  // not transparent
      0x46, 0x00,  // 70 objects
      0x01, 0x00, 0x01, 0x00, 0x01, 0x00,  // all three axes
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // clover, swirl, bounce
      0x01, 0x00,                          // bounce swirl
      0x00, 0x00, 0x00, 0x00,              // rotate large, small
      0x01, 0x00, 0x01, 0x00, 0x01, 0x00,  // warp, t spin, bounce swirl 2
  };
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::int32_t FileField::get(const SaverSettings& settings) const {
  return field16 ? settings.*field16 : settings.*field32;
}

void FileField::set(SaverSettings& settings, std::int32_t value) const {
  if (field16) {
    settings.*field16 = static_cast<std::int16_t>(value);
  } else {
    settings.*field32 = value;
  }
}

void PrintTo(const FileField& field, std::ostream* os) { *os << field.name << "@" << field.offset; }

const std::vector<FileField>& fileFields() {
  using S = SaverSettings;
  static const std::vector<FileField> fields = [] {
    std::vector<FileField> list = {
        {"modeNumber", 6, 4, nullptr, &S::modeNumber},
        {"colorDepthId", 10, 4, nullptr, &S::colorDepthId},
    };
    const std::pair<const char*, std::int16_t S::*> block[] = {
        {"driverFullscreenDib", &S::driverFullscreenDib}, {"driverVbe", &S::driverVbe},
        {"driverVbeAf", &S::driverVbeAf},                 {"driverVga", &S::driverVga},
        {"driverModeX", &S::driverModeX},                 {"driverDirectDraw", &S::driverDirectDraw},
        {"driverWinDirect", &S::driverWinDirect},         {"driverLinear", &S::driverLinear},
        {"speed", &S::speed},                             {"starCount", &S::starCount},
        {"rotateStars", &S::rotateStars},                 {"colorCycling", &S::colorCycling},
        {"colorMode", &S::colorMode},                     {"showSquares", &S::showSquares},
        {"showTriangles", &S::showTriangles},             {"showDonuts", &S::showDonuts},
        {"showLetters", &S::showLetters},                 {"showNumbers", &S::showNumbers},
        {"showSpheres", &S::showSpheres},                 {"showCones", &S::showCones},
        {"showCubes", &S::showCubes},                     {"shinyObjects", &S::shinyObjects},
        {"transparency", &S::transparency},               {"objectCount", &S::objectCount},
        {"rotateX", &S::rotateX},                         {"rotateY", &S::rotateY},
        {"rotateZ", &S::rotateZ},                         {"moveClover", &S::moveClover},
        {"moveSwirl", &S::moveSwirl},                     {"moveBounce", &S::moveBounce},
        {"moveBounceSwirl", &S::moveBounceSwirl},         {"moveRotateLarge", &S::moveRotateLarge},
        {"moveRotateSmall", &S::moveRotateSmall},         {"moveWarp", &S::moveWarp},
        {"moveTSpin", &S::moveTSpin},                     {"moveBounceSwirl2", &S::moveBounceSwirl2},
    };
    int offset = 14;
    for (const auto& [name, member] : block) {
      list.push_back({name, offset, 2, member, nullptr});
      offset += 2;
    }
    return list;
  }();
  return fields;
}

std::int32_t valueFor(const FileField& field) {
  // Negative and wide values too, so sign and byte order both show.
  return field.size == 4 ? -0x01020304 - field.offset : 0x0700 + field.offset * 3 - (field.offset % 4 == 0 ? 0x4000 : 0);
}

std::string distinctValuesFile() {
  std::string bytes = defaultsFile();
  for (const FileField& field : fileFields()) {
    const std::string value = field.size == 4 ? le32(valueFor(field)) : le16(valueFor(field));
    bytes.replace(static_cast<std::size_t>(field.offset), value.size(), value);
  }
  return bytes;
}
