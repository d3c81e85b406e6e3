#include <cstring>

#include "detection.h"
#include "framework_state.h"
#include "results.h"

namespace kit {

FrameworkState& framework() {
  static FrameworkState state;
  return state;
}

void offerModes(const DriverSelection& selection, const DisplayOffer& display) {
  FrameworkState& f = framework();
  const int32_t flags[kDriverCount] = {selection.winDirect, selection.directDraw, selection.vga,
                                       selection.modeX,     selection.vbe,        selection.linear,
                                       selection.vbeAf,     selection.fullscreenDib};
  bool enabled[kDriverCount];
  for (int d = 0; d < kDriverCount; ++d) enabled[d] = flags[d] != 0;
  Detection found;
  detect(enabled, selection.modeFilter, -1, -1, display, &found);
  f.offeredCount = 0;
  for (int i = 0; i < found.count; ++i) {
    DisplayModeId id = found.list[i];
    FrameworkMode& m = f.offered[f.offeredCount++];
    m = FrameworkMode{};
    m.modeNumber = id;
    queryModeResolution(id, &m.width, &m.height, &m.bitsPerPixel);
    m.pages = found.pages[id];
    m.flags = kFrameworkModeFullScreen | kFrameworkModeOpenGL;
    std::strncpy(m.driverName, queryDriverFile(found.driver[id], m.bitsPerPixel), sizeof m.driverName - 1);
  }
  f.context.drawContext = &f.drawContext;
  f.context.modeCount = f.offeredCount;
  f.context.modes = f.offered;
}

}  // namespace kit

int applyDriverSelection(const DriverSelection* selection) {
  if (selection == nullptr) return kit::fail(kResultNullArgument);
  kit::framework().selection = *selection;
  return 1;
}

void useFullSystemPalette(int use) { kit::framework().fullSystemPalette = use; }

FrameworkContext* initFramework(const char* title) {
  if (title == nullptr) {
    kit::setResult(kResultNullArgument);
    return nullptr;
  }
  kit::FrameworkState& f = kit::framework();
  if (!kit::ensureVideo()) return nullptr;
  kit::DisplayOffer display;
  if (!kit::probeDisplay(&display)) {
    kit::setResult(kResultNoDisplay);
    return nullptr;
  }
  std::strncpy(f.title, title, sizeof f.title - 1);
  kit::offerModes(f.selection, display);
  f.initialised = true;
  return &f.context;
}

int lookupFrameworkMode(FrameworkMode* record, int32_t width, int32_t height, int32_t bitsPerPixel) {
  if (record == nullptr) return kit::fail(kResultNullArgument);
  kit::FrameworkState& f = kit::framework();
  for (int i = 0; i < f.offeredCount; ++i) {
    const FrameworkMode& m = f.offered[i];
    if (m.width == width && m.height == height && m.bitsPerPixel == bitsPerPixel) {
      *record = m;
      return 1;
    }
  }
  *record = FrameworkMode{};
  return kit::fail(kResultModeNotOffered);
}

void attachLogicHandler(LoopHandler handler) { kit::framework().handlers.logic = handler; }
void attachDrawHandler(LoopHandler handler) { kit::framework().handlers.draw = handler; }
void attachKeyDownHandler(EventHandler handler) { kit::framework().handlers.keyDown = handler; }
void attachKeyRepeatHandler(EventHandler handler) { kit::framework().handlers.keyRepeat = handler; }
void attachKeyUpHandler(EventHandler handler) { kit::framework().handlers.keyUp = handler; }
void attachMouseDownHandler(EventHandler handler) { kit::framework().handlers.mouseDown = handler; }
void attachMouseUpHandler(EventHandler handler) { kit::framework().handlers.mouseUp = handler; }
void attachMouseMoveHandler(EventHandler handler) { kit::framework().handlers.mouseMove = handler; }
void attachSuspendHandler(SuspendHandler handler) { kit::framework().handlers.suspend = handler; }

void requestLoopExit() { kit::framework().quitRequested = true; }
