#include "setup/install_log.h"

#include <host_path.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* kLogName = "install.log";
constexpr long kCountBytes = 4;

bool writeCount(std::FILE* file, std::uint32_t count) {
  const unsigned char bytes[4] = {static_cast<unsigned char>(count), static_cast<unsigned char>(count >> 8),
                                  static_cast<unsigned char>(count >> 16), static_cast<unsigned char>(count >> 24)};
  return std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
}

bool readCount(std::FILE* file, std::int32_t& count) {
  unsigned char bytes[4];
  if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
  count = static_cast<std::int32_t>(bytes[0] | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
                                    (std::uint32_t{bytes[3]} << 24));
  return true;
}

enum class ReadEnd { AtItsZero, AtTheLimit, AtTheEndOfTheFile };

// One read: the bytes up to the next 0, which it consumes, but no more than
// kLogReadMax of them; a longer name is left for the following reads.
ReadEnd readName(std::FILE* file, char (&name)[kLogReadMax + 1]) {
  int length = 0;
  ReadEnd end = ReadEnd::AtTheLimit;
  while (length < kLogReadMax) {
    const int c = std::fgetc(file);
    if (c == EOF) return ReadEnd::AtTheEndOfTheFile;
    if (c == 0) {
      end = ReadEnd::AtItsZero;
      break;
    }
    name[length++] = static_cast<char>(c);
  }
  name[length] = '\0';
  return end;
}

// Moves on to just behind the next 0 byte. False when the file ends first.
bool skipToTheNextZero(std::FILE* file) {
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c == 0) return true;
  }
  return false;
}

bool writeName(std::FILE* file, const char* name) {
  const std::size_t bytes = std::strlen(name) + 1;  // with its 0
  return std::fwrite(name, 1, bytes, file) == bytes;
}

int createLog(const std::string& path, const char* name) {
  // Exclusive creation: a list that exists but could not be opened (no read
  // right, say) must not be emptied by starting it over.
  std::FILE* file = std::fopen(path.c_str(), "wxb");
  if (file == nullptr) {
    MessageBoxA(nullptr, "Error: Could not create install.log.", "Fatal Error", MB_ICONERROR);
    return 1;
  }
  writeCount(file, 1);
  writeName(file, name);
  std::fclose(file);
  return 0;
}

// What the search left: the product found, the file ending inside the
// counted names, or the offset right behind the last counted name.
struct SearchResult {
  bool listed = false;
  bool complete = false;
  long endOfCountedNames = kCountBytes;
};

SearchResult search(std::FILE* file, std::int32_t count, const char* name) {
  SearchResult result;
  // A piece of a long name uses up a read without ending a name, so the
  // counted names can end behind the last read.
  std::int32_t namesEnded = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    char listed[kLogReadMax + 1];
    const ReadEnd end = readName(file, listed);
    if (end == ReadEnd::AtTheEndOfTheFile) return result;
    if (end == ReadEnd::AtItsZero) ++namesEnded;
    if (std::strcmp(listed, name) == 0) {
      result.listed = true;
      return result;
    }
  }
  for (; namesEnded < count; ++namesEnded) {
    if (!skipToTheNextZero(file)) return result;
  }
  result.endOfCountedNames = std::ftell(file);
  result.complete = result.endOfCountedNames >= kCountBytes;
  return result;
}

// The new name goes right behind the last counted name, and whatever stood
// behind that (a name cut off while it was written, a name whose count never
// was) goes, so the file ends with the new name's 0 again. The name is
// written first and the count after it: should the disk fill up between the
// two, the count still matches the names it counts.
void appendName(std::FILE* file, const std::string& path, long at, std::uint32_t newCount, const char* name) {
  if (std::fseek(file, at, SEEK_SET) != 0 || !writeName(file, name) || std::fflush(file) != 0) return;
  std::error_code error;
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(at) + std::strlen(name) + 1, error);
  if (error || std::fseek(file, 0, SEEK_SET) != 0) return;
  writeCount(file, newCount);
}

}  // namespace

int recordInstalledProduct(const char* name) {
  const std::string path = hostPath(kLogName);
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) return createLog(path, name);

  std::int32_t count = 0;
  if (readCount(file, count)) {
    const SearchResult found = search(file, count, name);
    if (!found.listed && found.complete) {
      // A count below 0 counts no name, like 0: the product is the first.
      const std::uint32_t newCount = count <= 0 ? 1 : static_cast<std::uint32_t>(count) + 1;
      appendName(file, path, found.endOfCountedNames, newCount, name);
    }
  }
  std::fclose(file);
  return 0;
}
