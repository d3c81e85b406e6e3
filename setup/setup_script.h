// The setup script: what one installer run installs, read once into the one
// global SetupScript and only read after that.
#ifndef VORTALINE_SETUP_SETUP_SCRIPT_H
#define VORTALINE_SETUP_SETUP_SCRIPT_H

#include <cstdint>

constexpr int kProductNameMax = 15;
constexpr int kNameSlotSize = 256;
constexpr int kMaxDirectories = 10000;
constexpr int kMaxCopyPairs = 10000;
constexpr int kMaxDiskPrompts = 1000;
constexpr int kDiskLabelSize = 15;

struct CopyPair {
  char source[kNameSlotSize];       // as the script writes it: relative to the start directory, or absolute
  char destination[kNameSlotSize];  // below the Windows directory
};

struct DiskPrompt {
  std::int32_t pairIndex;  // shown before the pair with this index
  char label[kDiskLabelSize];
};

struct SetupScript {
  char productName[kProductNameMax + 1];
  std::int32_t totalBytes;
  char directories[kMaxDirectories][kNameSlotSize];
  std::int32_t directoryCount;
  CopyPair copyPairs[kMaxCopyPairs];
  std::int32_t pairCount;
  DiskPrompt diskPrompts[kMaxDiskPrompts];
  std::int32_t diskPromptCount;
};

// Several megabytes: static storage only, never on the stack.
extern SetupScript setupScript;

// Reads the named script (relative to the current directory) into
// setupScript, which it fills from scratch. False when the file cannot be
// opened; setupScript is then left as it was. Text beyond a capacity is cut
// there, records beyond a table's capacity are passed over.
bool parseSetupScript(const char* fileName);

#endif
