#include "framework_state.h"
#include "results.h"

namespace kit {
namespace {

// The display's own mode of that size; among several, the one of the same
// depth, then the fastest refresh. False when the display has none.
bool findDisplayMode(int width, int height, int bitsPerPixel, SDL_DisplayMode* out) {
  bool found = false;
  int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) != 0 || m.w != width || m.h != height) continue;
    bool sameDepth = int(SDL_BITSPERPIXEL(m.format)) == bitsPerPixel;
    bool bestSameDepth = found && int(SDL_BITSPERPIXEL(out->format)) == bitsPerPixel;
    if (!found || (sameDepth && !bestSameDepth) ||
        (sameDepth == bestSameDepth && m.refresh_rate > out->refresh_rate)) {
      *out = m;
      found = true;
    }
  }
  return found;
}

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
    SDL_GL_MakeCurrent(f.window, nullptr);
    SDL_GL_DeleteContext(f.gl);
    f.gl = nullptr;
  }
  if (f.window != nullptr) {
    // Destroying a full-screen window gives the display its own mode back.
    SDL_DestroyWindow(f.window);
    f.window = nullptr;
  }
}

bool openModeWindow(uint32_t glFlags) {
  FrameworkState& f = framework();
  const FrameworkMode& mode = f.context.mode;
  closeModeWindow();
  setVisualAttributes(glFlags, mode.bitsPerPixel);
  SDL_Window* window = SDL_CreateWindow(f.title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, mode.width,
                                        mode.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) return fail(kResultModeSetFailed);
  if (!f.windowed) {
    if (SDL_SetWindowDisplayMode(window, &f.displayMode) != 0 ||
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
      SDL_DestroyWindow(window);
      return fail(kResultModeSetFailed);
    }
  }
  SDL_ShowWindow(window);
  if (!f.windowed) {
    SDL_DisplayMode now;
    if (SDL_GetWindowDisplayMode(window, &now) != 0 || now.w != mode.width || now.h != mode.height) {
      SDL_DestroyWindow(window);
      return fail(kResultModeSetFailed);
    }
  }
  f.window = window;
  f.windowGLFlags = glFlags;
  return true;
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
  SDL_DisplayMode displayMode = {};
  if (windowed) {
    SDL_GetDesktopDisplayMode(0, &displayMode);
  } else if (!kit::findDisplayMode(offered->width, offered->height, offered->bitsPerPixel, &displayMode)) {
    return kit::fail(kResultModeSetFailed);
  }

  restoreDisplay();
  f.windowed = windowed != 0;
  f.displayMode = displayMode;
  f.context.mode = *offered;
  int wanted = pages < 1 ? 1 : pages;
  f.context.mode.pages = offered->pages < wanted ? offered->pages : wanted;
  if (!kit::openModeWindow(kGLDoubleBuffer | kGLDepth)) {
    f.context.mode = FrameworkMode{};
    return 0;
  }
  f.refreshRate = displayMode.refresh_rate > 0 ? displayMode.refresh_rate : 60.0;
  f.drawContext.width = offered->width;
  f.drawContext.height = offered->height;
  f.drawContext.bitsPerPixel = offered->bitsPerPixel;
  f.drawContext.pages = f.context.mode.pages;
  f.active = true;
  f.drawWhileInactive = false;
  return 1;
}

void restoreDisplay() {
  kit::FrameworkState& f = kit::framework();
  kit::closeModeWindow();
  f.context.mode = FrameworkMode{};
  uint8_t colour[3] = {f.drawContext.drawColor[0], f.drawContext.drawColor[1], f.drawContext.drawColor[2]};
  f.drawContext = DrawContext{0, 0, 0, 0, {colour[0], colour[1], colour[2]}};
}
