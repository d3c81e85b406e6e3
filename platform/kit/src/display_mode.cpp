#include "framework_state.h"
#include "offscreen_frame.h"
#include "results.h"

namespace kit {
namespace {

void colourSizes(int bitsPerPixel, int* red, int* green, int* blue) {
  switch (bitsPerPixel) {
    case 8: *red = 3, *green = 3, *blue = 2; break;
    case 15: *red = 5, *green = 5, *blue = 5; break;
    case 16: *red = 5, *green = 6, *blue = 5; break;
    default: *red = 8, *green = 8, *blue = 8; break;
  }
}

void setVisualAttributes(uint32_t glFlags, int bitsPerPixel) {
  int red, green, blue;
  colourSizes(bitsPerPixel, &red, &green, &blue);
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, (glFlags & kGLAlpha) ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, (glFlags & kGLDoubleBuffer) ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, (glFlags & kGLDepth) ? 16 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, (glFlags & kGLStencil) ? 8 : 0);
  int accum = (glFlags & kGLAccumulation) ? 16 : 0;
  SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, accum);
  SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, accum);
  SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, accum);
}

}  // namespace

void closeModeWindow() {
  FrameworkState& f = framework();
  if (f.gl != nullptr) {
    SDL_GL_MakeCurrent(f.window, f.gl);
    closeOffscreenFrame();
    SDL_GL_MakeCurrent(f.window, nullptr);
    SDL_GL_DeleteContext(f.gl);
    f.gl = nullptr;
  }
  if (f.window != nullptr) {
    SDL_DestroyWindow(f.window);
    f.window = nullptr;
  }
}

bool openModeWindow(uint32_t glFlags) {
  FrameworkState& f = framework();
  const FrameworkMode& mode = f.context.mode;
  closeModeWindow();
  setVisualAttributes(glFlags, mode.bitsPerPixel);
  SDL_Window* window = nullptr;
  if (f.windowed) {
    window = SDL_CreateWindow(f.title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, mode.width, mode.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  } else {
    // Full screen on the desktop as it runs: the window covers the display,
    // whose own mode is never changed.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return fail(kResultModeSetFailed);
    f.screenWidth = bounds.w;
    f.screenHeight = bounds.h;
    window = SDL_CreateWindow(f.title, bounds.x, bounds.y, bounds.w, bounds.h,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  if (window == nullptr) return fail(kResultModeSetFailed);
  SDL_ShowWindow(window);
  if (!f.windowed) SDL_RaiseWindow(window);
  f.window = window;
  f.windowGLFlags = glFlags;
  f.focus = FocusState{};
  applyInputGrab();
  return true;
}

void releaseMode() {
  FrameworkState& f = framework();
  closeModeWindow();
  f.context.mode = FrameworkMode{};
  const uint8_t* colour = f.drawContext.drawColor;
  f.drawContext = DrawContext{0, 0, 0, 0, {colour[0], colour[1], colour[2]}};
}

bool frameIsScaled() {
  const FrameworkState& f = framework();
  if (f.windowed || f.window == nullptr) return false;
  return f.context.mode.width != f.screenWidth || f.context.mode.height != f.screenHeight;
}

}  // namespace kit

int enterDisplayMode(const FrameworkMode* mode, int windowed, int pages, int /*systemMemoryBackBuffer*/) {
  kit::FrameworkState& f = kit::framework();
  if (mode == nullptr) return kit::fail(kResultNullArgument);
  if (mode->modeNumber < 0 || mode->modeNumber >= kDisplayModeCount) return kit::fail(kResultInvalidMode);
  if (!f.initialised) return kit::fail(kResultFrameworkMissing);
  const FrameworkMode* offered = nullptr;
  for (int i = 0; i < f.offeredCount; ++i) {
    const FrameworkMode& m = f.offered[i];
    if (m.modeNumber == mode->modeNumber && m.width == mode->width && m.height == mode->height &&
        m.bitsPerPixel == mode->bitsPerPixel)
      offered = &m;
  }
  if (offered == nullptr) return kit::fail(kResultModeNotOffered);
  SDL_DisplayMode desktop = {};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return kit::fail(kResultModeSetFailed);

  kit::releaseMode();
  f.windowed = windowed != 0;
  f.context.mode = *offered;
  int wanted = pages < 1 ? 1 : pages;
  f.context.mode.pages = offered->pages < wanted ? offered->pages : wanted;
  if (!kit::openModeWindow(kGLDoubleBuffer | kGLDepth)) {
    f.context.mode = FrameworkMode{};
    return 0;
  }
  f.refreshRate = desktop.refresh_rate > 0 ? desktop.refresh_rate : 60.0;
  f.drawContext.width = offered->width;
  f.drawContext.height = offered->height;
  f.drawContext.bitsPerPixel = offered->bitsPerPixel;
  f.drawContext.pages = f.context.mode.pages;
  f.drawWhileInactive = false;
  return 1;
}

void restoreDisplay() {
  kit::releaseMode();
  kit::framework().inputGrab = false;
}
