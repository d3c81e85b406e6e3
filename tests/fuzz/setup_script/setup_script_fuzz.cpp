// The setup script parser, fed any bytes as "setup.xdt". For every input:
// - a file that opens always parses;
// - the three tables never pass their capacities, and no slot behind the
//   counted ones is written;
// - every stored text ends inside its buffer, and none holds a line feed, a
//   carriage return or a Ctrl-Z;
// - disk prompts' pair indexes never decrease and never pass the pair count;
// - no record is counted without its percent sign.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "setup/setup_script.h"

namespace {

// Ends with a 0 inside its `capacity` bytes, and holds nothing the reader
// takes out of every line.
bool storedText(const char* text, std::size_t capacity) {
  const void* end = std::memchr(text, '\0', capacity);
  if (end == nullptr) return false;
  const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(end) - text);
  return std::none_of(text, text + length, [](char c) { return c == '\n' || c == '\r' || c == 26; });
}

bool allZero(const void* bytes, std::size_t size) {
  const auto* begin = static_cast<const unsigned char*>(bytes);
  return std::all_of(begin, begin + size, [](unsigned char b) { return b == 0; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = fuzz::scratchFile("setup.xdt");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::writeFile(path, bytes);

  FUZZ_CHECK(parseSetupScript(path.c_str()));
  const SetupScript& script = setupScript;

  FUZZ_CHECK(script.directoryCount >= 0 && script.directoryCount <= kMaxDirectories);
  FUZZ_CHECK(script.pairCount >= 0 && script.pairCount <= kMaxCopyPairs);
  FUZZ_CHECK(script.diskPromptCount >= 0 && script.diskPromptCount <= kMaxDiskPrompts);
  const auto percentSigns = std::count(bytes.begin(), bytes.end(), '%');
  FUZZ_CHECK(script.directoryCount + script.pairCount + script.diskPromptCount <= percentSigns);

  FUZZ_CHECK(storedText(script.productName, sizeof script.productName));
  for (int i = 0; i < script.directoryCount; ++i) {
    FUZZ_CHECK(storedText(script.directories[i], kNameSlotSize));
  }
  for (int i = 0; i < script.pairCount; ++i) {
    FUZZ_CHECK(storedText(script.copyPairs[i].source, kNameSlotSize));
    FUZZ_CHECK(storedText(script.copyPairs[i].destination, kNameSlotSize));
  }
  std::int32_t previousIndex = 0;
  for (int i = 0; i < script.diskPromptCount; ++i) {
    const DiskPrompt& prompt = script.diskPrompts[i];
    FUZZ_CHECK(storedText(prompt.label, kDiskLabelSize));
    FUZZ_CHECK(prompt.pairIndex >= previousIndex);
    FUZZ_CHECK(prompt.pairIndex <= script.pairCount);
    previousIndex = prompt.pairIndex;
  }

  // Behind the counted entries nothing is written, but for the source of a
  // pair that its %W has not completed yet.
  if (script.directoryCount < kMaxDirectories) {
    FUZZ_CHECK(allZero(script.directories[script.directoryCount], kNameSlotSize));
  }
  if (script.pairCount < kMaxCopyPairs) {
    FUZZ_CHECK(storedText(script.copyPairs[script.pairCount].source, kNameSlotSize));
    FUZZ_CHECK(allZero(script.copyPairs[script.pairCount].destination, kNameSlotSize));
  }
  if (script.pairCount + 1 < kMaxCopyPairs) {
    FUZZ_CHECK(allZero(&script.copyPairs[script.pairCount + 1], sizeof(CopyPair)));
  }
  if (script.diskPromptCount < kMaxDiskPrompts) {
    FUZZ_CHECK(allZero(&script.diskPrompts[script.diskPromptCount], sizeof(DiskPrompt)));
  }
  return 0;
}
