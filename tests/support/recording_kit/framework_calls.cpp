// The framework as the saver's start-up meets it: drivers, the framework,
// modes, handlers, the loop and the fatal-error path.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "recording_gl/recorder.h"
#include "recording_kit/stand_in_state.h"

using recording_gl::detail::record;
using recording_kit::detail::standIn;

int applyDriverSelection(const DriverSelection* s) {
  if (s == nullptr) {
    record("applyDriverSelection", {});
    recording_kit::detail::fail(kResultNullArgument);
    return 0;
  }
  record("applyDriverSelection", {double(s->winDirect), double(s->directDraw), double(s->vga), double(s->modeX),
                                  double(s->vbe), double(s->linear), double(s->vbeAf), double(s->fullscreenDib),
                                  double(s->hardwareOpenGL), double(s->openGLType), double(s->modeFilter)});
  return 1;
}

void useFullSystemPalette(int use) { record("useFullSystemPalette", {double(use)}); }

FrameworkContext* initFramework(const char* title) {
  record("initFramework", {}, title != nullptr ? title : "(null)");
  auto& k = standIn();
  if (k.answers.initFrameworkFails) {
    recording_kit::detail::fail(k.answers.failureResult);
    return nullptr;
  }
  k.initialised = true;
  k.context.drawContext = &k.drawContext;
  return &k.context;
}

int lookupFrameworkMode(FrameworkMode* out, int32_t width, int32_t height, int32_t bitsPerPixel) {
  record("lookupFrameworkMode", {double(width), double(height), double(bitsPerPixel)});
  if (out == nullptr) return 0;
  *out = FrameworkMode{};
  if (!standIn().answers.modeOffered) {
    recording_kit::detail::fail(kResultModeNotOffered);
    return 0;
  }
  out->modeNumber = 0;
  out->width = width;
  out->height = height;
  out->bitsPerPixel = bitsPerPixel;
  out->pages = 2;
  out->flags = kFrameworkModeFullScreen | kFrameworkModeOpenGL;
  return 1;
}

int enterDisplayMode(const FrameworkMode* mode, int windowed, int pages, int systemMemoryBackBuffer) {
  auto& k = standIn();
  if (mode == nullptr || mode->modeNumber == kNoDisplayMode) {
    record("enterDisplayMode", {-1.0, double(windowed), double(pages), double(systemMemoryBackBuffer)});
    recording_gl::detail::addError("enterDisplayMode: an unfilled mode record");
    recording_kit::detail::fail(kResultInvalidMode);
    return 0;
  }
  record("enterDisplayMode", {double(mode->width), double(mode->height), double(mode->bitsPerPixel),
                              double(windowed), double(pages), double(systemMemoryBackBuffer)});
  if (k.answers.enterDisplayMode == 0) {
    recording_kit::detail::fail(k.answers.failureResult);
    return 0;
  }
  k.drawContext.width = mode->width;
  k.drawContext.height = mode->height;
  k.drawContext.bitsPerPixel = mode->bitsPerPixel;
  k.drawContext.pages = 2;
  k.context.mode = *mode;
  return 1;
}

void setInputGrab(int grab) { record("setInputGrab", {double(grab)}); }

void restoreDisplay() { record("restoreDisplay", {}); }

void attachLogicHandler(LoopHandler h) {
  record("attachLogicHandler", {});
  standIn().handlers.logic = h;
}
void attachDrawHandler(LoopHandler h) {
  record("attachDrawHandler", {});
  standIn().handlers.draw = h;
}
void attachKeyDownHandler(EventHandler h) {
  record("attachKeyDownHandler", {});
  standIn().handlers.keyDown = h;
}
void attachKeyRepeatHandler(EventHandler h) {
  record("attachKeyRepeatHandler", {});
  standIn().handlers.keyRepeat = h;
}
void attachKeyUpHandler(EventHandler) { record("attachKeyUpHandler", {}); }
void attachMouseDownHandler(EventHandler h) {
  record("attachMouseDownHandler", {});
  standIn().handlers.mouseDown = h;
}
void attachMouseUpHandler(EventHandler) { record("attachMouseUpHandler", {}); }
void attachMouseMoveHandler(EventHandler h) {
  record("attachMouseMoveHandler", {});
  standIn().handlers.mouseMove = h;
}
void attachSuspendHandler(SuspendHandler h) {
  record("attachSuspendHandler", {});
  standIn().handlers.suspend = h;
}

void runFrameworkLoop() {
  record("runFrameworkLoop", {});
  auto& k = standIn();
  k.passes = 0;
  k.endedByRequest = false;
  if (!k.initialised) {
    recording_kit::detail::fail(kResultFrameworkMissing);
    return;
  }
  k.quitRequested = false;
  while (k.passes < k.maxPasses) {
    ++k.passes;
    if (k.beforePass) k.beforePass(k.passes);
    if (k.handlers.logic != nullptr) k.handlers.logic();
    if ((k.active || k.drawWhileInactive) && k.handlers.draw != nullptr) k.handlers.draw();
    if (k.quitRequested) {
      k.endedByRequest = true;
      return;
    }
  }
}

void requestLoopExit() {
  record("requestLoopExit", {});
  standIn().quitRequested = true;
}

int32_t takeResultCode() {
  record("takeResultCode", {});
  int32_t code = standIn().result;
  standIn().result = kResultOk;
  return code;
}

const char* describeResult(int32_t code) {
  record("describeResult", {double(code)});
  static std::string text;
  text = recording_kit::resultText(code);
  return text.c_str();
}

void exitWithError(const char* text) {
  record("exitWithError", {}, text != nullptr ? text : "(null)");
  for (const auto& call : recording_gl::calls()) std::cerr << call << "\n";
  std::cerr.flush();
  std::exit(255);
}
