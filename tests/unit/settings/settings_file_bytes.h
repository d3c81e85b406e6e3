// Settings files built byte by byte, and where each field sits in one.
#ifndef VORTALINE_TESTS_SETTINGS_FILE_BYTES_H
#define VORTALINE_TESTS_SETTINGS_FILE_BYTES_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "saver/settings.h"

std::string le16(int value);
std::string le32(std::int32_t value);

// The 86 bytes that the defaults make, written out by hand.
std::string defaultsFile();

// One stored number of the file: where it sits without a password record.
struct FileField {
  const char* name;
  int offset;
  int size;  // 2 or 4
  std::int16_t SaverSettings::*field16;
  std::int32_t SaverSettings::*field32;

  std::int32_t get(const SaverSettings& settings) const;
  void set(SaverSettings& settings, std::int32_t value) const;
};
void PrintTo(const FileField& field, std::ostream* os);

// modeNumber, colorDepthId and the 36 int16 fields, in file order.
const std::vector<FileField>& fileFields();

// A file with the version, flag 0, and every field of fileFields() holding
// a value of its own (valueFor), none of them a default.
std::string distinctValuesFile();
std::int32_t valueFor(const FileField& field);

// The relative name the saver uses, with its Windows separator.
constexpr const char* kSettingsName = "Keldsavers\\vortalin.ini";

#endif
