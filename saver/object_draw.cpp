#include <windows.h>  // Windows' GL header needs it first

#include <GL/gl.h>
#include <GL/glut.h>

#include "platform/gltt/gltt.h"
#include "saver/label_font.h"
#include "saver/object_set.h"
#include "saver/settings.h"
#include "saver/shapes.h"

namespace {

const GLfloat kSpecularWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr GLfloat kShininess = 80.0f;
constexpr float kFlatHalfSize = 0.8f;
constexpr float kLabelScale = 0.07f;

// Squares, triangles and labels are drawn unlit in their plain colour.
void drawFlat(ObjectType type, const float* color, const char* label) {
  glDisable(GL_LIGHTING);
  if (type == ObjectType::Square) {
    glColor4fv(color);
    drawSolidSquare(kFlatHalfSize, kFlatHalfSize);
  } else if (type == ObjectType::Triangle) {
    glColor4fv(color);
    drawSolidTriangle(kFlatHalfSize, kFlatHalfSize);
  } else {
    // The label tumbles about the start of its baseline: it is not centred.
    glScalef(kLabelScale, kLabelScale, 1.0f);
    glColor4fv(color);
    if (labelFont != nullptr) labelFont->output(label);
  }
  glEnable(GL_LIGHTING);
}

// Donuts, spheres, cones and cubes are lit, their colour the diffuse material.
void drawSolid(ObjectType type, const float* color) {
  glMaterialfv(GL_FRONT, GL_DIFFUSE, color);
  switch (type) {
    case ObjectType::Donut:
      glutSolidTorus(0.2, 0.8, 5, 10);
      break;
    case ObjectType::Sphere:
      glutSolidSphere(0.8, 10, 10);
      break;
    case ObjectType::Cone:
      glutSolidCone(0.8, 1.2, 10, 2);
      break;
    case ObjectType::Cube:
      glutSolidCube(1.0);
      break;
    default:
      break;
  }
}

void drawObjectShape(std::int16_t code, const float* color, const char* label) {
  const ObjectType type = static_cast<ObjectType>(code);
  switch (type) {
    case ObjectType::Square:
    case ObjectType::Triangle:
    case ObjectType::Letter:
    case ObjectType::Number:
      drawFlat(type, color, label);
      break;
    case ObjectType::Donut:
    case ObjectType::Sphere:
    case ObjectType::Cone:
    case ObjectType::Cube:
      drawSolid(type, color);
      break;
  }
}

}  // namespace

void ObjectSet::draw() {
  // Nothing ever takes the highlight off again: with the setting off it is
  // simply never set.
  if (saverSettings.shinyObjects == 1) {
    glMaterialfv(GL_FRONT, GL_SPECULAR, kSpecularWhite);
    glMaterialf(GL_FRONT, GL_SHININESS, kShininess);
  }

  // Turning before moving puts the sphere where the tick drops objects.
  glPushMatrix();
  glMaterialfv(GL_FRONT, GL_DIFFUSE, emitterColor);
  if (emitterAngle != 0.0f) glRotatef(emitterAngle, 0.0f, 0.0f, 1.0f);
  glTranslatef(emitterX, emitterY, emitterZ);
  glutSolidSphere(1.0, 8, 8);
  glPopMatrix();

  for (int i = firstLive; i < endLive; ++i) {
    glPushMatrix();
    glTranslatef(objectX[i], objectY[i], objectZ[i]);
    if (saverSettings.rotateX == 1) glRotatef(objectAngleX[i], 1.0f, 0.0f, 0.0f);
    if (saverSettings.rotateY == 1) glRotatef(objectAngleY[i], 0.0f, 1.0f, 0.0f);
    if (saverSettings.rotateZ == 1) glRotatef(objectAngleZ[i], 0.0f, 0.0f, 1.0f);
    drawObjectShape(objectType[i], objectColor[i], objectLabel[i]);
    glPopMatrix();
  }
}
