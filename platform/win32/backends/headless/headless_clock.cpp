// The test's own clock and clipboard: time passes only when a test says so.
#include "../../src/edit_layout.h"
#include "../../src/timers.h"
#include "headless_internal.h"

namespace headless {
namespace {

static_assert(kEditMargin == win32::kEditMargin, "the test API tells the edit margin as the layer has it");

DWORD now = 0;
std::string clipboard;

// A timer elapses at least 10 ms, so this bounds the stops of any advance.
DWORD stopsWithin(DWORD milliseconds) { return milliseconds / USER_TIMER_MINIMUM + 2; }

}  // namespace

DWORD clock() { return now; }

void advanceClock(DWORD milliseconds) {
  DWORD left = milliseconds;
  for (DWORD stop = 0; stop < stopsWithin(milliseconds); ++stop) {
    DWORD wait = win32::millisecondsToNextTimer();
    // A due timer whose message nobody took (in an idle hook) waits for the
    // program's loop; the clock does not stand still for it.
    if (wait == 0 || wait == win32::kNoTimerDue || wait > left) break;
    now += wait;
    left -= wait;
    handleInputNow();
  }
  now += left;
  handleInputNow();
}

void setClipboardText(const std::string& text) { clipboard = text; }

std::string clipboardText() { return clipboard; }

void resetClock() {
  now = 0;
  clipboard.clear();
}

DWORD tickCount() { return now; }

int textWidth(const char*, int length) { return length * kCharacterWidth; }

void putOnClipboard(const std::string& text) { clipboard = text; }

std::string takeFromClipboard() { return clipboard; }

}  // namespace headless
