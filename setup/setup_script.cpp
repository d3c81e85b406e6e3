#include "setup/setup_script.h"

#include <host_path.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <limits>

SetupScript setupScript;

namespace {

constexpr int kTotalBytesLineMax = 39;
constexpr int kEnd = -1;

// The script's characters as a text reader sees them: carriage returns
// dropped wherever they stand, and a Ctrl-Z ends the file for good.
class ScriptReader {
 public:
  explicit ScriptReader(std::FILE* file) : file_(file) {}

  int next() {
    while (!ended_) {
      const int c = std::fgetc(file_);
      if (c == EOF || c == 26) {
        ended_ = true;
      } else if (c != '\r') {
        return c;
      }
    }
    return kEnd;
  }

  // The rest of the line into `out` (capacity bytes with the 0), the line
  // feed consumed and not stored. What does not fit is read and dropped.
  void line(char* out, int capacity) {
    int length = 0;
    for (int c = next(); c != kEnd && c != '\n'; c = next()) {
      if (length < capacity - 1) out[length++] = static_cast<char>(c);
    }
    out[length] = '\0';
  }

 private:
  std::FILE* file_;
  bool ended_ = false;
};

// A decimal number as it is read from text: leading white space, a sign,
// digits up to the first other character; none give 0. Beyond the range of
// an int32 it stays at the nearest end.
std::int32_t decimalNumber(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  std::int64_t magnitude = 0;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    magnitude = magnitude * 10 + (*text - '0');
    if (magnitude > kLimit) magnitude = kLimit;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

// Reads one record's value and applies it. A value for a table that is
// already full is read all the same and dropped.
void readRecord(ScriptReader& reader, int letter, SetupScript& script) {
  char discard[kNameSlotSize];
  const bool pairFits = script.pairCount < kMaxCopyPairs;
  switch (letter) {
    case 'D':
      if (script.directoryCount < kMaxDirectories) {
        reader.line(script.directories[script.directoryCount++], kNameSlotSize);
      } else {
        reader.line(discard, kNameSlotSize);
      }
      break;
    case 'R':
      reader.line(pairFits ? script.copyPairs[script.pairCount].source : discard, kNameSlotSize);
      break;
    case 'W':
      reader.line(pairFits ? script.copyPairs[script.pairCount].destination : discard, kNameSlotSize);
      if (pairFits) ++script.pairCount;
      break;
    case 'C':
      if (script.diskPromptCount < kMaxDiskPrompts) {
        DiskPrompt& prompt = script.diskPrompts[script.diskPromptCount++];
        prompt.pairIndex = script.pairCount;
        reader.line(prompt.label, kDiskLabelSize);
      } else {
        reader.line(discard, kDiskLabelSize);
      }
      break;
  }
}

bool opensRecord(int c) { return c == 'D' || c == 'R' || c == 'W' || c == 'C'; }

}  // namespace

bool parseSetupScript(const char* fileName) {
  const std::string path = hostPath(fileName);
  // Some hosts open a directory for reading; it is no script all the same.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  SetupScript& script = setupScript;
  std::memset(&script, 0, sizeof script);
  ScriptReader reader(file);

  reader.line(script.productName, kProductNameMax + 1);
  char totalLine[kTotalBytesLineMax + 1];
  reader.line(totalLine, sizeof totalLine);
  script.totalBytes = decimalNumber(totalLine);

  bool sawPercent = false;
  for (int c = reader.next(); c != kEnd; c = reader.next()) {
    if (c == '%') {
      sawPercent = true;
    } else if (sawPercent && opensRecord(c)) {
      readRecord(reader, c, script);
      sawPercent = false;
    }
  }
  std::fclose(file);
  return true;
}
