// What the headless backend's files share.
#ifndef VORTALINE_WIN32_HEADLESS_INTERNAL_H
#define VORTALINE_WIN32_HEADLESS_INTERNAL_H

#include <win32/headless.h>

#include "../../src/backend.h"
#include "../../src/window_model.h"

namespace headless {

// Hands what waited to the unscripted handler and returns its answer.
int reportUnscripted(const std::string& what);
int showMessageBox(HWND owner, const char* text, const char* caption, UINT style);
void forgetMessageBoxes();
// Runs the next queued action for a modal loop; false when none is left.
bool runNextAction(HWND dialog);
void forgetActions();
// From PeekMessageA: the idle hook's turn when nothing is queued.
void runIdleHook();
// After input was posted: handles it now unless a modal loop will.
void handleInputNow();
// The clock and the clipboard as the backend gives them to the layer.
void resetClock();
DWORD tickCount();
int textWidth(const char* text, int length);
void putOnClipboard(const std::string& text);
std::string takeFromClipboard();

}  // namespace headless

#endif
