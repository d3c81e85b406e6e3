// The copying, one idle pass at a time: a pass either opens the next pair
// (after its disk prompt) or moves one slice of it and repaints the box.
#include <host_file_mode.h>
#include <host_path.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "setup/installer.h"
#include "setup/installer_state.h"
#include "setup/progress_bar.h"
#include "setup/setup_script.h"

namespace {

constexpr int kSourceNameControl = 200;
constexpr int kDestinationNameControl = 201;

// The streams' own buffers: the files are read and written a mebibyte at a
// time, in whole blocks at even places, which the file system takes far
// faster than slices of 25,000 bytes at odd ones. Plain arrays, so they are
// still there when the run-time closes a stream at the process's end.
constexpr std::size_t kStreamBufferBytes = 1 << 20;
char sourceBuffer[kStreamBufferBytes];
char destinationBuffer[kStreamBufferBytes];

// An output stream writes a piece of 1 KiB or more past its buffer straight
// to the file (libstdc++ does). Pieces that end at multiples of 512 bytes of
// the file stay in the buffer and fill it exactly, so it goes out whole.
constexpr std::streamsize kPieceBytes = 512;
static_assert(kStreamBufferBytes % kPieceBytes == 0, "whole pieces fill the buffer");
std::streamsize destinationOffset = 0;  // bytes given to the destination since its open

// Where the pair's file goes: glued to the Windows directory as written,
// since the script's destinations begin with their own backslash.
std::string destinationPath(const CopyPair& pair) { return std::string(installerState.windowsDir) + pair.destination; }

void endRun(const char* text) {
  MessageBoxA(installerState.progressDialog, text, "Fatal error", MB_ICONERROR);
  EndDialog(installerState.progressDialog, 0);
}

void showDiskPrompt() {
  const DiskPrompt& prompt = setupScript.diskPrompts[installerState.nextDiskPrompt];
  const std::string text =
      std::string("Please insert disk number ") + prompt.label + "\nPress OK to continue installation";
  MessageBoxA(installerState.progressDialog, text.c_str(), "Disk Change", MB_ICONINFORMATION);
  ++installerState.nextDiskPrompt;
}

bool diskPromptDue() {
  const int next = installerState.nextDiskPrompt;
  return setupScript.diskPromptCount > 0 && next < setupScript.diskPromptCount && next < kMaxDiskPrompts &&
         setupScript.diskPrompts[next].pairIndex == installerState.currentPair;
}

// A directory opens for reading on this host, yet is no file to copy.
bool openSource(const char* name) {
  const std::string path = hostPath(name);
  std::error_code error;
  if (path.empty() || std::filesystem::is_directory(path, error)) return false;
  installerState.sourceStream.rdbuf()->pubsetbuf(sourceBuffer, kStreamBufferBytes);
  installerState.sourceStream.open(path, std::ios::binary);
  return installerState.sourceStream.is_open();
}

// Both files are closed and the part written is removed, so no cut-off file
// passes for an installed one; the files copied before it stay.
void abandonPair() {
  installerState.sourceStream.close();
  installerState.destinationStream.close();
  const CopyPair& pair = setupScript.copyPairs[installerState.currentPair];
  std::remove(hostPath(destinationPath(pair).c_str()).c_str());
  endRun("Destination file could not be written!\nAborting setup!");
}

// The pass that meets the end of the source closes the pair; false when
// what was buffered for the destination could not be written.
void moveToNextPair() {
  installerState.needOpen = 1;
  ++installerState.currentPair;
  if (installerState.currentPair >= setupScript.pairCount) installerState.finished = 1;
}

bool closePair() {
  installerState.needOpen = 1;
  installerState.sourceStream.close();
  installerState.destinationStream.close();
  if (installerState.destinationStream.fail()) return false;
  moveToNextPair();
  return true;
}

bool writeToDestination(const char* bytes, std::streamsize count) {
  while (count > 0) {
    const std::streamsize piece = std::min(count, kPieceBytes - destinationOffset % kPieceBytes);
    if (!installerState.destinationStream.write(bytes, piece)) return false;
    bytes += piece;
    count -= piece;
    destinationOffset += piece;
  }
  return true;
}

void countCopied(std::streamsize bytes) {
  // An int32 like the script's byte total; past its range it stays at the end.
  const std::streamsize room = std::numeric_limits<std::int32_t>::max() - installerState.bytesCopied;
  installerState.bytesCopied += static_cast<std::int32_t>(bytes < room ? bytes : room);
}

// A Windows directory typed as the disk's own folder makes a destination the
// source itself. The file is in place already, and opening it for writing
// would empty the one copy there is, so the pair counts as copied as it is.
bool copiesOntoItself(const char* source, const std::string& destination) {
  std::error_code error;
  return std::filesystem::equivalent(hostPath(source), hostPath(destination.c_str()), error) && !error;
}

void takeInPlace(const char* source) {
  installerState.sourceStream.close();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(hostPath(source), error);
  const std::uintmax_t most = std::numeric_limits<std::int32_t>::max();
  if (!error) countCopied(static_cast<std::streamsize>(std::min(size, most)));
  moveToNextPair();
  paintProgressBar(installerState.progressDialog);
}

}  // namespace

bool openNextPair() {
  if (installerState.currentPair >= setupScript.pairCount) {
    installerState.finished = 1;  // a script without pairs: nothing to copy
    return true;
  }
  if (diskPromptDue()) showDiskPrompt();
  const CopyPair& pair = setupScript.copyPairs[installerState.currentPair];
  const std::string destination = destinationPath(pair);
  SetWindowTextA(GetDlgItem(installerState.progressDialog, kSourceNameControl), pair.source);
  SetWindowTextA(GetDlgItem(installerState.progressDialog, kDestinationNameControl), destination.c_str());
  installerState.needOpen = 0;
  if (!openSource(pair.source)) {
    endRun("Source file could not be opened!\nAborting setup!");
    return false;
  }
  if (copiesOntoItself(pair.source, destination)) {
    takeInPlace(pair.source);
    return true;
  }
  installerState.destinationStream.rdbuf()->pubsetbuf(destinationBuffer, kStreamBufferBytes);
  installerState.destinationStream.open(hostPath(destination.c_str()), std::ios::binary | std::ios::trunc);
  destinationOffset = 0;
  if (!installerState.destinationStream.is_open()) {
    endRun("Destination file could not be created!\nAborting setup!");
    return false;
  }
  copyRunPermission(pair.source, destination.c_str());
  return true;
}

bool copyChunk() {
  // One block read and its write move what kChunkBytes single bytes would:
  // a short read is the end of the source met within this pass.
  static char slice[kChunkBytes];
  installerState.sourceStream.read(slice, kChunkBytes);
  const std::streamsize got = installerState.sourceStream.gcount();
  if (got > 0) {
    if (!writeToDestination(slice, got)) {
      abandonPair();
      return false;
    }
    countCopied(got);
  }
  if (got < kChunkBytes && !closePair()) {
    abandonPair();
    return false;
  }
  paintProgressBar(installerState.progressDialog);
  return true;
}
