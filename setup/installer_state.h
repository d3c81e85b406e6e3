// The state of one installer run: flags, counters, the chosen paths, the
// progress dialog and the copy engine's two streams.
#ifndef VORTALINE_SETUP_INSTALLER_STATE_H
#define VORTALINE_SETUP_INSTALLER_STATE_H

#include <windows.h>

#include <cstdint>
#include <fstream>

struct InstallerState {
  std::int16_t finished = 0;  // the run was cancelled, or the last pair is closed
  std::int16_t copying = 0;   // the copy engine works only while this is 1
  std::int16_t needOpen = 1;  // the next idle pass opens pair currentPair
  std::int32_t currentPair = 0;
  std::int32_t nextDiskPrompt = 0;
  std::int32_t bytesCopied = 0;  // over all pairs; never decreases
  char windowsDir[256] = {};
  char setupFileName[256] = "setup.xdt";
  HWND progressDialog = nullptr;
  std::ifstream sourceStream;        // binary, the current pair's source
  std::ofstream destinationStream;   // binary, the current pair's destination
};

// The one run state; its streams live as long as the process, so a file
// still open at the end is flushed and closed by the run-time.
extern InstallerState installerState;

#endif
