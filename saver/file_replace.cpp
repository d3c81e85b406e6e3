#include "saver/file_replace.h"

#include <host_path.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// True when there is nothing at `hostName` yet, or a file we may write.
bool writableOrAbsent(const std::string& hostName) {
  if (std::FILE* existing = std::fopen(hostName.c_str(), "r+b")) {
    std::fclose(existing);
    return true;
  }
  std::error_code error;
  return std::filesystem::symlink_status(hostName, error).type() == std::filesystem::file_type::not_found;
}

// The stream wrote through the C library's buffers and the system's cache;
// a handle of its own asks the system to put the file's bytes on the disk,
// whichever handle wrote them.
bool syncToDisk(const std::string& fileName) {
  HANDLE file = CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool synced = FlushFileBuffers(file) != FALSE;
  CloseHandle(file);
  return synced;
}

bool writeFile(const std::string& hostName, const std::function<bool(std::ostream&)>& writeContents) {
  std::ofstream out(hostName, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return false;
  bool written = writeContents(out);
  out.flush();
  written = written && out.good();
  out.close();
  return written && !out.fail();
}

}  // namespace

std::string replacementName(const std::string& fileName) { return fileName + ".new"; }

std::int32_t replaceFile(const char* fileName, const std::function<bool(std::ostream&)>& writeContents) {
  const std::string hostName = hostPath(fileName);
  if (hostName.empty() || !writableOrAbsent(hostName)) return 1;
  const std::string temporary = replacementName(fileName);
  const std::string hostTemporary = hostPath(temporary.c_str());

  if (!writeFile(hostTemporary, writeContents) || !syncToDisk(temporary) ||
      !MoveFileExA(temporary.c_str(), fileName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // Only an unfinished file of ours goes; whatever else holds the name stays.
    std::error_code error;
    if (std::filesystem::is_regular_file(hostTemporary, error)) std::remove(hostTemporary.c_str());
    return 1;
  }
  return 0;
}
