// The contract between the window model and a view of it. Each member says
// when the model calls it; a backend fills all of them.
#ifndef VORTALINE_WIN32_BACKEND_H
#define VORTALINE_WIN32_BACKEND_H

#include <windows.h>

#include <string>

namespace win32 {

struct Backend {
  const char* name;
  // MessageBoxA, after the model disabled the owner: shows the box modally
  // and returns the answer. Window procedures keep running meanwhile.
  int (*messageBox)(HWND owner, const char* text, const char* caption, UINT style);
  // The screen's size in pixels: default places, maximised windows, centring.
  void (*screenSize)(int* width, int* height);
  // A window now exists in the model (after WM_CREATE), top-level or child.
  void (*windowCreated)(HWND window);
  // A window is about to leave the model; its handle stays valid until return.
  void (*windowDestroyed)(HWND window);
  // Something the view shows of a window changed: text, state, place,
  // visibility, enabled, focus, or its surface.
  void (*windowChanged)(HWND window);
  // PeekMessageA found nothing queued: take what the user did, never block.
  void (*pollInput)();
  // A modal loop (a dialog or a box) found nothing queued: wait for the user.
  // False when nothing will ever come; the loop then ends with that answer.
  bool (*waitForInput)(HWND modal, INT_PTR* answer);
  // The layer's clock in milliseconds, read whenever timers are looked at:
  // real time on the display, the test's own clock headless. Every wait of
  // a view for the user (waitForInput and any other) ends by the time
  // millisecondsToNextTimer() of timers.h gives, so due timers come on time.
  DWORD (*tickCount)();
  // Width in pixels of the first length bytes of text in the controls'
  // font: where an edit field puts its caret, its selection and its scroll.
  int (*textWidth)(const char* text, int length);
  // The desktop's clipboard as text: an edit field's copy and cut put their
  // text there, its paste takes it (empty when it holds no text).
  void (*setClipboardText)(const std::string& text);
  std::string (*clipboardText)();
  // A program's own loop has nothing to do (MsgWaitForMultipleObjects):
  // sleep until the user gives input or the timeout in milliseconds passes,
  // never longer. True when input came.
  bool (*waitForMessage)(DWORD timeoutMs);
};

// The backend is chosen by name only: VORTALINE_WIN32_BACKEND=headless, or
// headless::activate(); otherwise the real one on the display.
const Backend& activeBackend();
void selectBackend(const Backend& backend);

extern const Backend headlessBackend;
extern const Backend fltkBackend;

}  // namespace win32

#endif
