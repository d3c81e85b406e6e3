#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace fuzz {

namespace {

// Under $VORTALINE_FUZZ_SCRATCH when set (scripts/fuzz sets it and clears it
// afterwards, since a finding ends the process without its exit handlers),
// else in memory where the host offers that, so syncs cost nothing.
std::string makeScratchDirectory() {
  std::error_code error;
  const char* chosen = std::getenv("VORTALINE_FUZZ_SCRATCH");
  fs::path base = chosen != nullptr && *chosen != '\0' ? chosen : "/dev/shm";
  if (!fs::is_directory(base, error) || ::access(base.c_str(), W_OK) != 0) base = fs::temp_directory_path();
  std::string pattern = (base / "vortaline-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("fuzz: no scratch folder");
    std::abort();
  }
  return pattern;
}

void removeScratchDirectory() {
  std::error_code ignored;
  fs::remove_all(scratchDirectory(), ignored);
}

}  // namespace

const std::string& scratchDirectory() {
  // Never destroyed: the exit handler still needs it.
  static const std::string* path = new std::string(makeScratchDirectory());
  static const bool removedAtExit = std::atexit(removeScratchDirectory) == 0;
  (void)removedAtExit;
  return *path;
}

std::string scratchFile(const char* name) { return scratchDirectory() + "/" + name; }

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail(__FILE__, __LINE__, "the scratch file could be written");
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool fileExists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

void removeFile(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void fail(const char* file, int line, const char* property) {
  std::fprintf(stderr, "\n==== property broken at %s:%d: %s\n", file, line, property);
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
