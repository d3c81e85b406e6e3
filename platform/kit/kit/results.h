// Result codes, their texts and the fatal-error box.
#ifndef VORTALINE_KIT_RESULTS_H
#define VORTALINE_KIT_RESULTS_H

#include <cstdint>

enum KitResult : int32_t {
  kResultOk = 0,
  kResultNullArgument = 1,      // a pointer or string that must be given was null
  kResultEmptyString = 2,       // a string that must hold text was empty
  kResultInvalidMode = 3,       // a DisplayModeId outside the table
  kResultModeNotOffered = 4,    // no enabled driver offers the mode
  kResultNoDisplay = 5,         // the display could not be opened
  kResultFrameworkMissing = 6,  // the operation needs initFramework first
  kResultModeSetFailed = 7,     // the display refused the mode change
  kResultNoDisplayMode = 8,     // the operation needs enterDisplayMode first
  kResultBadGLFlags = 9,        // setupGLContext flags the kit cannot serve
  kResultGLFailed = 10,         // the OpenGL context could not be made
  kResultNoGLContext = 11,      // the operation needs setupGLContext first
  kResultFileNotFound = 12,     // the file does not exist or cannot be read
  kResultBadBitmap = 13,        // the file is not a valid Windows BMP
  kResultOutOfMemory = 14,
  kResultBadWriteMode = 15,     // drawBitmap knows write mode 0 (replace) only
  kResultNoOffscreenFrame = 16, // the OpenGL driver cannot render a mode off screen to scale it
  kResultCount = 17
};

// The last result left behind by a failing operation, and kResultOk from then on.
int32_t takeResultCode();
// A sentence for every result code; unknown codes get "Unknown result code."
const char* describeResult(int32_t code);
// Shows the text (null reads as empty) in a box captioned "MGL Fatal Error!"
// with a warning icon after the display has been restored, then ends the
// process through the run-time's exit with code 255, so static objects are
// destroyed as on any normal exit.
[[noreturn]] void exitWithError(const char* text);

#endif
