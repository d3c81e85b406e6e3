// The real view: top-level model windows as FLTK windows on the X display.
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <chrono>
#include <map>

#include "../../src/backend.h"
#include "../../src/window_model.h"
#include "../../src/window_surface.h"
#include "fltk_clipboard.h"
#include "fltk_display.h"
#include "fltk_look.h"
#include "fltk_wait.h"
#include "fltk_refresh.h"
#include "fltk_window.h"

namespace fltkview {

int showMessageBox(HWND owner, const char* text, const char* caption, UINT style);
bool waitForMessage(DWORD timeoutMs);  // fltk_message_wait.cpp

namespace {

std::map<HWND, ModelView*> views;

ModelView* viewOf(HWND window) {
  auto it = views.find(win32::topLevelOf(window));
  return it == views.end() ? nullptr : it->second;
}

void screenSize(int* width, int* height) {
  win32::ensureFltkDisplay();
  *width = Fl::w();
  *height = Fl::h();
}

void windowChanged(HWND window) {
  ModelView* view = viewOf(window);
  if (view == nullptr) return;
  if (win32::topLevelOf(window) == window) {
    view->sync();
  } else {
    redrawSoon(view);
  }
}

void windowCreated(HWND window) {
  static bool listening = false;
  if (!listening) {
    listening = true;
    win32::onWindowSurfaceChanged([](HWND changed) {
      ModelView* view = viewOf(changed);
      if (view != nullptr) redrawSoon(view);
    });
  }
  if (win32::findWindow(window)->parent != nullptr) {
    windowChanged(window);
    return;
  }
  views[window] = new ModelView(window);
}

void windowDestroyed(HWND window) {
  auto it = views.find(window);
  if (it == views.end()) {
    windowChanged(window);
    return;
  }
  forgetRedraw(it->second);
  it->second->hide();
  Fl::delete_widget(it->second);
  views.erase(it);
}

void pollInput() {
  // A program polling in a tight loop (the installer while it copies) would
  // spend its time asking the display; one look a millisecond keeps input
  // as prompt as anyone can tell.
  static std::chrono::steady_clock::time_point lastLook;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastLook < std::chrono::milliseconds(1)) return;
  lastLook = now;
  Fl::check();
}

bool waitForInput(HWND, INT_PTR*) {
  // Whatever the user does arrives through the views' event handlers; a
  // timeout keeps paints, posted messages and timers moving meanwhile.
  waitBriefly();
  return true;
}

DWORD tickCount() {
  static const auto start = std::chrono::steady_clock::now();
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  return static_cast<DWORD>(elapsed.count());
}

int textWidth(const char* text, int length) {
  if (length <= 0) return 0;
  win32::ensureFltkDisplay();
  fl_font(dialogFont(), kFontSize);
  return static_cast<int>(fl_width(text, length) + 0.5);
}

}  // namespace
}  // namespace fltkview

namespace win32 {
const Backend fltkBackend = {"fltk",
                             fltkview::showMessageBox,
                             fltkview::screenSize,
                             fltkview::windowCreated,
                             fltkview::windowDestroyed,
                             fltkview::windowChanged,
                             fltkview::pollInput,
                             fltkview::waitForInput,
                             fltkview::tickCount,
                             fltkview::textWidth,
                             fltkview::setClipboardText,
                             fltkview::clipboardText,
                             fltkview::waitForMessage};
}
