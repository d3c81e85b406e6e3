#include "saver/file_replace.h"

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

}  // namespace

std::string replacementName(const std::string& hostName) { return hostName + ".new"; }

std::int32_t replaceFile(const std::string& hostName, const std::function<bool(std::ostream&)>& writeContents) {
  if (hostName.empty() || !writableOrAbsent(hostName)) return 1;
  const std::string temporary = replacementName(hostName);

  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return 1;
  bool written = writeContents(out);
  out.flush();
  written = written && out.good();
  out.close();
  written = written && !out.fail();

  if (!written || std::rename(temporary.c_str(), hostName.c_str()) != 0) {
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
