// Entry points that feed vertices and their attributes: blocks, vertices,
// colours, normals, materials, lights and display lists.
#include "recording_gl/recorder.h"

namespace {

using recording_gl::detail::addError;
using recording_gl::detail::InBegin;
using recording_gl::detail::mutableState;
using recording_gl::detail::record;

int materialValueCount(GLenum pname) {
  switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE: return 4;
    case GL_COLOR_INDEXES: return 3;
    case GL_SHININESS: return 1;
    default: return 0;
  }
}

int lightValueCount(GLenum pname) {
  switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_POSITION: return 4;
    case GL_SPOT_DIRECTION: return 3;
    case GL_SPOT_EXPONENT:
    case GL_SPOT_CUTOFF:
    case GL_CONSTANT_ATTENUATION:
    case GL_LINEAR_ATTENUATION:
    case GL_QUADRATIC_ATTENUATION: return 1;
    default: return 0;
  }
}

void applyMaterial(recording_gl::Material& m, GLenum pname, const GLfloat* v) {
  auto four = [v] { return recording_gl::Color{v[0], v[1], v[2], v[3]}; };
  switch (pname) {
    case GL_AMBIENT: m.ambient = four(); break;
    case GL_DIFFUSE: m.diffuse = four(); break;
    case GL_SPECULAR: m.specular = four(); break;
    case GL_EMISSION: m.emission = four(); break;
    case GL_AMBIENT_AND_DIFFUSE: m.ambient = m.diffuse = four(); break;
    case GL_SHININESS: m.shininess = v[0]; break;
    default: break;
  }
}

void setMaterial(const char* name, GLenum face, GLenum pname, const GLfloat* params) {
  const int n = materialValueCount(pname);
  std::vector<double> args{static_cast<double>(face), static_cast<double>(pname)};
  for (int i = 0; i < n; ++i) args.push_back(params[i]);
  record(name, std::move(args), std::string(), InBegin::Allowed);
  if (n == 0) {
    addError(std::string(name) + ": unknown parameter");
    return;
  }
  recording_gl::GlState& s = mutableState();
  if (face == GL_FRONT || face == GL_FRONT_AND_BACK) applyMaterial(s.front, pname, params);
  if (face == GL_BACK || face == GL_FRONT_AND_BACK) applyMaterial(s.back, pname, params);
}

void setColor(float r, float g, float b, float a) { mutableState().color = {r, g, b, a}; }

}  // namespace

extern "C" {

void glBegin(GLenum mode) {
  record("glBegin", {static_cast<double>(mode)});  // noted when already inside one
  mutableState().insideBegin = true;
}

void glEnd(void) {
  record("glEnd", {}, InBegin::Allowed);
  recording_gl::GlState& s = mutableState();
  if (!s.insideBegin) addError("glEnd without glBegin");
  s.insideBegin = false;
}

void glVertex2f(GLfloat x, GLfloat y) { record("glVertex2f", {x, y}, InBegin::Allowed); }
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  record("glVertex3f", {x, y, z}, InBegin::Allowed);
}
void glVertex3fv(const GLfloat* v) { record("glVertex3fv", {v[0], v[1], v[2]}, InBegin::Allowed); }
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) {
  record("glVertex3d", {x, y, z}, InBegin::Allowed);
}

void glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
  record("glNormal3f", {x, y, z}, InBegin::Allowed);
  mutableState().normal = {x, y, z};
}
void glNormal3fv(const GLfloat* v) {
  record("glNormal3fv", {v[0], v[1], v[2]}, InBegin::Allowed);
  mutableState().normal = {v[0], v[1], v[2]};
}

void glColor3f(GLfloat r, GLfloat g, GLfloat b) {
  record("glColor3f", {r, g, b}, InBegin::Allowed);
  setColor(r, g, b, 1.0f);
}
void glColor3fv(const GLfloat* v) {
  record("glColor3fv", {v[0], v[1], v[2]}, InBegin::Allowed);
  setColor(v[0], v[1], v[2], 1.0f);
}
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
  record("glColor4f", {r, g, b, a}, InBegin::Allowed);
  setColor(r, g, b, a);
}
void glColor4fv(const GLfloat* v) {
  record("glColor4fv", {v[0], v[1], v[2], v[3]}, InBegin::Allowed);
  setColor(v[0], v[1], v[2], v[3]);
}

void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
  setMaterial("glMaterialfv", face, pname, params);
}
void glMaterialf(GLenum face, GLenum pname, GLfloat param) {
  record("glMaterialf", {static_cast<double>(face), static_cast<double>(pname), param},
         InBegin::Allowed);
  if (pname != GL_SHININESS) {
    addError("glMaterialf: unknown parameter");
    return;
  }
  recording_gl::GlState& s = mutableState();
  if (face == GL_FRONT || face == GL_FRONT_AND_BACK) s.front.shininess = param;
  if (face == GL_BACK || face == GL_FRONT_AND_BACK) s.back.shininess = param;
}

void glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
  const int n = lightValueCount(pname);
  std::vector<double> args{static_cast<double>(light), static_cast<double>(pname)};
  for (int i = 0; i < n; ++i) args.push_back(params[i]);
  record("glLightfv", std::move(args), std::string());
  if (n == 0) addError("glLightfv: unknown parameter");
}
void glLightf(GLenum light, GLenum pname, GLfloat param) {
  record("glLightf", {static_cast<double>(light), static_cast<double>(pname), param});
}

GLuint glGenLists(GLsizei range) {
  record("glGenLists", {static_cast<double>(range)});
  if (range <= 0) return 0;
  GLuint& next = recording_gl::detail::nextListName();
  const GLuint first = next;
  next += static_cast<GLuint>(range);
  return first;
}
void glNewList(GLuint list, GLenum mode) {
  record("glNewList", {static_cast<double>(list), static_cast<double>(mode)});
}
void glEndList(void) { record("glEndList", {}); }
void glDeleteLists(GLuint list, GLsizei range) {
  record("glDeleteLists", {static_cast<double>(list), static_cast<double>(range)});
}
void glListBase(GLuint base) { record("glListBase", {static_cast<double>(base)}); }
void glCallList(GLuint list) {
  record("glCallList", {static_cast<double>(list)}, InBegin::Allowed);
}
void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
  std::vector<double> args{static_cast<double>(n), static_cast<double>(type)};
  for (GLsizei i = 0; i < n; ++i) {
    if (type == GL_UNSIGNED_BYTE) args.push_back(static_cast<const GLubyte*>(lists)[i]);
    else if (type == GL_UNSIGNED_INT) args.push_back(static_cast<const GLuint*>(lists)[i]);
    else if (type == GL_INT) args.push_back(static_cast<const GLint*>(lists)[i]);
  }
  record("glCallLists", std::move(args), std::string(), InBegin::Allowed);
}

}  // extern "C"
