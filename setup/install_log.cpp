#include "setup/install_log.h"

#include <host_path.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kLogName = "install.log";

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

// One read: the bytes up to the next 0, which it consumes, but no more than
// kLogReadMax of them; a longer name is left for the following reads. False
// when the file ends before the name does.
bool readName(std::FILE* file, char (&name)[kLogReadMax + 1]) {
  int length = 0;
  while (length < kLogReadMax) {
    const int c = std::fgetc(file);
    if (c == EOF) return false;
    if (c == 0) break;
    name[length++] = static_cast<char>(c);
  }
  name[length] = '\0';
  return true;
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

}  // namespace

int recordInstalledProduct(const char* name) {
  const std::string path = hostPath(kLogName);
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) return createLog(path, name);

  std::int32_t count = 0;
  bool complete = readCount(file, count);
  for (std::int32_t i = 0; complete && i < count; ++i) {
    char listed[kLogReadMax + 1];
    complete = readName(file, listed);
    if (complete && std::strcmp(listed, name) == 0) {
      std::fclose(file);
      return 0;
    }
  }
  if (complete) {
    // The name goes on first and the count after it: should the disk fill
    // up between the two, the count still matches the names it counts.
    if (std::fseek(file, 0, SEEK_END) == 0 && writeName(file, name) && std::fflush(file) == 0 &&
        std::fseek(file, 0, SEEK_SET) == 0) {
      writeCount(file, static_cast<std::uint32_t>(count) + 1);
    }
  }
  std::fclose(file);
  return 0;
}
