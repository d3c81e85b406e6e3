#include <GL/freeglut.h>
#include <GL/gl.h>

#include "framework_state.h"
#include "gl_state.h"
#include "offscreen_frame.h"
#include "results.h"

namespace kit {
namespace {

// freeglut refuses its shape functions until glutInit has run, and refuses a
// second glutInit; the shapes then draw into whatever context is current.
void initGlutOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  int argc = 1;
  char name[] = "vortalin";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
}

}  // namespace

bool glContextReady() {
  FrameworkState& f = framework();
  return f.gl != nullptr && f.window != nullptr;
}

}  // namespace kit

int setupGLContext(uint32_t flags) {
  kit::FrameworkState& f = kit::framework();
  if ((flags & kGLIndex) != 0) return kit::fail(kResultBadGLFlags);
  if (f.context.mode.modeNumber == kNoDisplayMode || f.window == nullptr) return kit::fail(kResultNoDisplayMode);
  // The visual is fixed when the window is made, so other buffers need a new one.
  if (f.windowGLFlags != flags || f.gl != nullptr) {
    if (!kit::openModeWindow(flags)) {
      kit::releaseMode();
      return 0;
    }
  }
  f.gl = SDL_GL_CreateContext(f.window);
  if (f.gl == nullptr) return kit::fail(kResultGLFailed);
  if (SDL_GL_MakeCurrent(f.window, f.gl) != 0) {
    SDL_GL_DeleteContext(f.gl);
    f.gl = nullptr;
    return kit::fail(kResultGLFailed);
  }
  const FrameworkMode& mode = f.context.mode;
  if (kit::frameIsScaled() && !kit::openOffscreenFrame(mode.width, mode.height, flags)) {
    SDL_GL_MakeCurrent(f.window, nullptr);
    SDL_GL_DeleteContext(f.gl);
    f.gl = nullptr;
    return 0;
  }
  // As a new context on a window of the mode's size would start.
  glViewport(0, 0, mode.width, mode.height);
  glScissor(0, 0, mode.width, mode.height);
  kit::startPresenting();
  kit::initGlutOnce();
  return 1;
}
