// GLU's camera and projection helpers and GLUT's solid shapes: recorded
// with their arguments; they change none of the modelled state.
#include "recording_gl/recorder.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

using recording_gl::detail::record;

extern "C" {

void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY,
               GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ) {
  record("gluLookAt", {eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ});
}
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
  record("gluPerspective", {fovy, aspect, zNear, zFar});
}
void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) {
  record("gluOrtho2D", {left, right, bottom, top});
}

void glutSolidSphere(double radius, GLint slices, GLint stacks) {
  record("glutSolidSphere", {radius, static_cast<double>(slices), static_cast<double>(stacks)});
}
void glutSolidCone(double base, double height, GLint slices, GLint stacks) {
  record("glutSolidCone",
         {base, height, static_cast<double>(slices), static_cast<double>(stacks)});
}
void glutSolidCube(double size) { record("glutSolidCube", {size}); }
void glutSolidTorus(double innerRadius, double outerRadius, GLint sides, GLint rings) {
  record("glutSolidTorus",
         {innerRadius, outerRadius, static_cast<double>(sides), static_cast<double>(rings)});
}
void glutWireSphere(double radius, GLint slices, GLint stacks) {
  record("glutWireSphere", {radius, static_cast<double>(slices), static_cast<double>(stacks)});
}
void glutWireCube(double size) { record("glutWireCube", {size}); }

}  // extern "C"
