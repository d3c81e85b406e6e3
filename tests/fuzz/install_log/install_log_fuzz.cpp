// The list of installed products, fed any "install.log" and any product
// name. An input is one byte B, then the name, then the file:
//   B & 0x0F   the name's length (its bytes stop early at a byte no script
//              line can hold: 0, line feed, carriage return, Ctrl-Z)
//   B >= 0xF0  there is no file yet (the bytes behind the name are unused)
// For every input, after each of two calls in a row:
// - the result is 0 and no message is shown;
// - the file is byte for byte unchanged, or holds its counted names as they
//   were, then the product's name as one more counted name, and ends with
//   that name's 0: nothing counted is shortened, nothing else is kept;
// - an unchanged file is one that lists the product, or one that ends
//   inside its counted names (as far as names under the read limit tell);
// - once a list without long names has the product, it stays unchanged.
#include <win32/headless.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "setup/install_log.h"

namespace {

std::int32_t countOf(const std::string& file) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(file[static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(bits);
}

std::string le32(std::uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// The names behind the count, as 0-ended runs; a last run without its 0 is
// left out.
std::vector<std::string> completeNames(const std::string& file) {
  std::vector<std::string> names;
  std::size_t start = 4;
  for (std::size_t at = start; at < file.size(); ++at) {
    if (file[at] == '\0') {
      names.push_back(file.substr(start, at - start));
      start = at + 1;
    }
  }
  return names;
}

// Checks one call that turned `before` into `after`.
void checkCall(const std::string& before, const std::string& after, const std::string& name) {
  if (after == before) {
    if (before.size() < 4) return;  // the file ends inside the count
    const std::int32_t count = countOf(before);
    const std::vector<std::string> names = completeNames(before);
    if (count > 0 && names.size() < static_cast<std::size_t>(count)) return;  // it ends inside them
    const auto counted = names.begin() + std::max<std::int32_t>(count, 0);
    const bool longName =
        std::any_of(names.begin(), counted, [](const std::string& n) { return n.size() >= kLogReadMax; });
    if (longName) return;  // the read limit splits such a name; the reads no longer match the names
    FUZZ_CHECK(std::find(names.begin(), counted, name) != counted);
    return;
  }
  FUZZ_CHECK(before.size() >= 4);
  const std::int32_t count = countOf(before);
  const std::uint32_t expectedCount = count <= 0 ? 1u : static_cast<std::uint32_t>(count) + 1;
  const std::string tail = name + '\0';
  FUZZ_CHECK(after.size() >= 4 + tail.size());
  FUZZ_CHECK(after.compare(0, 4, le32(expectedCount)) == 0);
  FUZZ_CHECK(after.compare(after.size() - tail.size(), tail.size(), tail) == 0);
  const std::string kept = after.substr(4, after.size() - 4 - tail.size());
  FUZZ_CHECK(before.compare(4, kept.size(), kept) == 0);
  const auto zeros = std::count(kept.begin(), kept.end(), '\0');
  FUZZ_CHECK(zeros == std::max<std::int32_t>(count, 0));
  FUZZ_CHECK(kept.empty() || kept.back() == '\0');
}

class ScopedCurrentDirectory {
 public:
  explicit ScopedCurrentDirectory(const std::string& path) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~ScopedCurrentDirectory() { std::filesystem::current_path(previous_); }
  ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
  ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

bool hasLongName(const std::string& file) {
  const std::vector<std::string> names = completeNames(file);
  return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.size() >= kLogReadMax; });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  headless::activate();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::string path = fuzz::scratchFile("install.log");
  // The list lives in the current directory; libFuzzer's own relative
  // paths need the old one back afterwards.
  const ScopedCurrentDirectory current(fuzz::scratchDirectory());
  headless::reset();

  const bool noFile = data[0] >= 0xF0;
  const std::size_t nameLength = std::min<std::size_t>(data[0] & 0x0F, size - 1);
  std::string name(reinterpret_cast<const char*>(data) + 1, nameLength);
  name = name.substr(0, name.find_first_of(std::string("\0\n\r\x1A", 4)));
  const std::string file(reinterpret_cast<const char*>(data) + 1 + nameLength, size - 1 - nameLength);

  fuzz::removeFile(path);
  if (!noFile) fuzz::writeFile(path, file);

  FUZZ_CHECK(recordInstalledProduct(name.c_str()) == 0);
  const std::string once = fuzz::readFile(path);
  if (noFile) {
    FUZZ_CHECK(once == le32(1) + name + '\0');
  } else {
    checkCall(file, once, name);
  }
  FUZZ_CHECK(recordInstalledProduct(name.c_str()) == 0);
  const std::string twice = fuzz::readFile(path);
  checkCall(once, twice, name);
  if (once != file && !hasLongName(once)) FUZZ_CHECK(twice == once);
  FUZZ_CHECK(headless::shownMessageBoxes().empty());
  return 0;
}
