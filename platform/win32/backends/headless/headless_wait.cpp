// A loop's wait for the next message, without a display: nothing will come
// but what the test gives in its hooks, so the timeout passes at once.
#include <win32/headless_wait.h>

namespace headless {
namespace {

MessageWaits waits;

}  // namespace

bool waitForMessage(DWORD timeoutMs) {
  ++waits.count;
  waits.lastTimeoutMs = timeoutMs;
  return false;
}

MessageWaits messageWaits() { return waits; }

}  // namespace headless
