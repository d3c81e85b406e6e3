#include "offscreen_frame.h"

#include <SDL.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>

#include "../kit.h"
#include "letterbox.h"
#include "results.h"

namespace kit {
namespace {

// OpenGL 1.1 is all the system library promises to export; the framebuffer
// calls come from the driver.
struct FramebufferCalls {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus;
  PFNGLGENRENDERBUFFERSPROC genRenderbuffers;
  PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers;
  PFNGLBINDRENDERBUFFERPROC bindRenderbuffer;
  PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer;
};

struct Frame {
  bool open = false;
  int32_t width = 0;
  int32_t height = 0;
  GLuint framebuffer = 0;
  GLuint colour = 0;
  GLuint depth = 0;
};

FramebufferCalls gl = {};
Frame frame;

template <typename Call>
bool load(Call* call, const char* name) {
  *call = reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
  return *call != nullptr;
}

// A GLX driver hands out an address for any name, so the version or the
// extension decides whether the calls are really there.
bool driverHasFramebuffers() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  bool modern = version != nullptr && std::sscanf(version, "%d.%d", &major, &minor) == 2 && major >= 3;
  if (!modern && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") != SDL_TRUE) return false;
  return load(&gl.genFramebuffers, "glGenFramebuffers") && load(&gl.deleteFramebuffers, "glDeleteFramebuffers") &&
         load(&gl.bindFramebuffer, "glBindFramebuffer") &&
         load(&gl.framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
         load(&gl.checkFramebufferStatus, "glCheckFramebufferStatus") &&
         load(&gl.genRenderbuffers, "glGenRenderbuffers") && load(&gl.deleteRenderbuffers, "glDeleteRenderbuffers") &&
         load(&gl.bindRenderbuffer, "glBindRenderbuffer") &&
         load(&gl.renderbufferStorage, "glRenderbufferStorage") && load(&gl.blitFramebuffer, "glBlitFramebuffer");
}

GLuint renderbuffer(GLenum format, int32_t width, int32_t height) {
  GLuint name = 0;
  gl.genRenderbuffers(1, &name);
  gl.bindRenderbuffer(GL_RENDERBUFFER, name);
  gl.renderbufferStorage(GL_RENDERBUFFER, format, width, height);
  gl.bindRenderbuffer(GL_RENDERBUFFER, 0);
  return name;
}

void clearBar(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  glScissor(x, y, width, height);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

bool openOffscreenFrame(int32_t width, int32_t height, uint32_t glFlags) {
  closeOffscreenFrame();
  if (!driverHasFramebuffers()) return fail(kResultNoOffscreenFrame);
  // Errors the scene left behind must not read as the frame's own; a lost
  // context would report one for ever, hence the bound.
  for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
  }
  frame.width = width;
  frame.height = height;
  gl.genFramebuffers(1, &frame.framebuffer);
  gl.bindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
  frame.colour = renderbuffer((glFlags & kGLAlpha) ? GL_RGBA8 : GL_RGB8, width, height);
  gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame.colour);
  if (glFlags & kGLStencil) {
    frame.depth = renderbuffer(GL_DEPTH24_STENCIL8, width, height);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frame.depth);
  } else if (glFlags & kGLDepth) {
    frame.depth = renderbuffer(GL_DEPTH_COMPONENT16, width, height);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frame.depth);
  }
  frame.open = true;
  bool complete = gl.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!complete || glGetError() != GL_NO_ERROR) {
    closeOffscreenFrame();
    return fail(kResultNoOffscreenFrame);
  }
  return true;
}

void closeOffscreenFrame() {
  if (!frame.open) return;
  if (SDL_GL_GetCurrentContext() != nullptr) {
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.deleteFramebuffers(1, &frame.framebuffer);
    gl.deleteRenderbuffers(1, &frame.colour);
    if (frame.depth != 0) gl.deleteRenderbuffers(1, &frame.depth);
  }
  frame = Frame{};
}

bool offscreenFrameOpen() { return frame.open; }

void showOffscreenFrame(int32_t screenWidth, int32_t screenHeight) {
  if (!frame.open) return;
  const Letterbox box = fitFrame(frame.width, frame.height, screenWidth, screenHeight);
  // The scene's scissor, write mask and clear colour would reach the bars.
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  GLint scissorBox[4];
  GLboolean writeMask[4];
  GLfloat clearColour[4];
  glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
  glGetBooleanv(GL_COLOR_WRITEMASK, writeMask);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);

  gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glEnable(GL_SCISSOR_TEST);
  // The bars in OpenGL's window coordinates, origin bottom left.
  const int32_t top = box.y, bottom = screenHeight - box.y - box.height;
  const int32_t left = box.x, right = screenWidth - box.x - box.width;
  clearBar(0, screenHeight - top, screenWidth, top);
  clearBar(0, 0, screenWidth, bottom);
  clearBar(0, bottom, left, box.height);
  clearBar(box.x + box.width, bottom, right, box.height);
  glDisable(GL_SCISSOR_TEST);
  const GLenum filter = scalesByWholePixels(box, frame.width, frame.height) ? GL_NEAREST : GL_LINEAR;
  gl.blitFramebuffer(0, 0, frame.width, frame.height, box.x, bottom, box.x + box.width, bottom + box.height,
                     GL_COLOR_BUFFER_BIT, filter);
  gl.bindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);

  glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
  glColorMask(writeMask[0], writeMask[1], writeMask[2], writeMask[3]);
  glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace kit
