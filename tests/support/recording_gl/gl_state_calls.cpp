// Entry points that change or query state: capabilities, matrices, the
// attribute stack, blending, polygon mode, clearing and flushing.
#include "recording_gl/recorder.h"

#include <algorithm>

namespace {

using recording_gl::detail::addError;
using recording_gl::detail::currentMatrixDepth;
using recording_gl::detail::mutableState;
using recording_gl::detail::record;

constexpr int kMaxMatrixDepth = 32;

double e(GLenum value) { return static_cast<double>(value); }

void setCap(GLenum cap, bool on) {
  auto& caps = mutableState().enabledCaps;
  auto at = std::lower_bound(caps.begin(), caps.end(), cap);
  const bool present = at != caps.end() && *at == cap;
  if (on && !present) caps.insert(at, cap);
  if (!on && present) caps.erase(at);
}

}  // namespace

extern "C" {

void glEnable(GLenum cap) {
  record("glEnable", {e(cap)});
  setCap(cap, true);
}
void glDisable(GLenum cap) {
  record("glDisable", {e(cap)});
  setCap(cap, false);
}
GLboolean glIsEnabled(GLenum cap) {
  record("glIsEnabled", {e(cap)});
  return mutableState().isEnabled(cap) ? GL_TRUE : GL_FALSE;
}

void glMatrixMode(GLenum mode) {
  record("glMatrixMode", {e(mode)});
  if (mode != GL_MODELVIEW && mode != GL_PROJECTION && mode != GL_TEXTURE) {
    addError("glMatrixMode: unknown mode");
    return;
  }
  mutableState().matrixMode = mode;
}
void glLoadIdentity(void) { record("glLoadIdentity", {}); }
void glPushMatrix(void) {
  record("glPushMatrix", {});
  int& depth = currentMatrixDepth();
  if (depth >= kMaxMatrixDepth) {
    addError("glPushMatrix: matrix stack overflow");
    return;
  }
  ++depth;
}
void glPopMatrix(void) {
  record("glPopMatrix", {});
  int& depth = currentMatrixDepth();
  if (depth <= 1) {
    addError("glPopMatrix: matrix stack underflow");
    return;
  }
  --depth;
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { record("glTranslatef", {x, y, z}); }
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  record("glRotatef", {angle, x, y, z});
}
void glScalef(GLfloat x, GLfloat y, GLfloat z) { record("glScalef", {x, y, z}); }
void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
               GLdouble zFar) {
  record("glFrustum", {left, right, bottom, top, zNear, zFar});
}
void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
             GLdouble zFar) {
  record("glOrtho", {left, right, bottom, top, zNear, zFar});
}
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  record("glViewport", {static_cast<double>(x), static_cast<double>(y),
                        static_cast<double>(width), static_cast<double>(height)});
}

void glPushAttrib(GLbitfield mask) {
  record("glPushAttrib", {e(mask)});
  recording_gl::detail::pushAttrib(mask);
}
void glPopAttrib(void) {
  record("glPopAttrib", {});
  recording_gl::detail::popAttrib();
}

void glPolygonMode(GLenum face, GLenum mode) {
  record("glPolygonMode", {e(face), e(mode)});
  recording_gl::GlState& s = mutableState();
  if (face == GL_FRONT || face == GL_FRONT_AND_BACK) s.polygonModeFront = mode;
  if (face == GL_BACK || face == GL_FRONT_AND_BACK) s.polygonModeBack = mode;
}
void glBlendFunc(GLenum sfactor, GLenum dfactor) {
  record("glBlendFunc", {e(sfactor), e(dfactor)});
  mutableState().blendSrc = sfactor;
  mutableState().blendDst = dfactor;
}
void glShadeModel(GLenum mode) {
  record("glShadeModel", {e(mode)});
  mutableState().shadeModel = mode;
}
void glLineWidth(GLfloat width) {
  record("glLineWidth", {width});
  mutableState().lineWidth = width;
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  record("glClearColor", {red, green, blue, alpha});
}
void glClear(GLbitfield mask) { record("glClear", {e(mask)}); }
void glFlush(void) { record("glFlush", {}); }
void glFinish(void) { record("glFinish", {}); }
GLenum glGetError(void) {
  record("glGetError", {});
  return GL_NO_ERROR;
}

void glGetFloatv(GLenum pname, GLfloat* params) {
  record("glGetFloatv", {e(pname)});
  const recording_gl::GlState& s = mutableState();
  switch (pname) {
    case GL_CURRENT_COLOR: std::copy(s.color.begin(), s.color.end(), params); break;
    case GL_CURRENT_NORMAL: std::copy(s.normal.begin(), s.normal.end(), params); break;
    case GL_LINE_WIDTH: params[0] = s.lineWidth; break;
    default: addError("glGetFloatv: parameter not modelled");
  }
}

void glGetIntegerv(GLenum pname, GLint* params) {
  record("glGetIntegerv", {e(pname)});
  const recording_gl::GlState& s = mutableState();
  switch (pname) {
    case GL_MATRIX_MODE: params[0] = static_cast<GLint>(s.matrixMode); break;
    case GL_MODELVIEW_STACK_DEPTH: params[0] = s.modelviewDepth; break;
    case GL_PROJECTION_STACK_DEPTH: params[0] = s.projectionDepth; break;
    case GL_TEXTURE_STACK_DEPTH: params[0] = s.textureDepth; break;
    case GL_ATTRIB_STACK_DEPTH: params[0] = s.attribDepth; break;
    case GL_POLYGON_MODE:
      params[0] = static_cast<GLint>(s.polygonModeFront);
      params[1] = static_cast<GLint>(s.polygonModeBack);
      break;
    case GL_SHADE_MODEL: params[0] = static_cast<GLint>(s.shadeModel); break;
    case GL_BLEND_SRC: params[0] = static_cast<GLint>(s.blendSrc); break;
    case GL_BLEND_DST: params[0] = static_cast<GLint>(s.blendDst); break;
    default: addError("glGetIntegerv: parameter not modelled");
  }
}

}  // extern "C"
