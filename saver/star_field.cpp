#include "saver/star_field.h"

#include <windows.h>  // Windows' GL header needs it first

#include <GL/gl.h>

#include <new>

#include "saver/random.h"

namespace {

// (r mod 2000 + 1) hundredths, worked out in double and kept as float.
float randomMagnitude() {
  return static_cast<float>((drawRandom() % 2000 + 1) * 0.01);
}

float withRandomSign(float value) { return drawRandom() % 2 == 1 ? -value : value; }

}  // namespace

StarField::StarField(std::int32_t count, float streakLength)
    : count_(0), streakLength_(streakLength), angle_(0.0f) {
  const std::int32_t wanted = count > kMaxStars ? kMaxStars : count;
  for (std::int32_t i = 0; i < wanted; ++i) {
    starX_[i].reset(new (std::nothrow) float(0.0f));
    starY_[i].reset(new (std::nothrow) float(0.0f));
    starZ_[i].reset(new (std::nothrow) float(0.0f));
    // Out of memory: the field keeps the stars it has rather than ending
    // the saver.
    if (!starX_[i] || !starY_[i] || !starZ_[i]) {
      starX_[i].reset();
      starY_[i].reset();
      starZ_[i].reset();
      break;
    }
    *starX_[i] = withRandomSign(randomMagnitude());
    *starY_[i] = withRandomSign(randomMagnitude());
    *starZ_[i] = static_cast<float>(-(drawRandom() % 40 + 1));
    count_ = i + 1;
  }
}

// The coordinates go with their owning pointers.
StarField::~StarField() = default;

void StarField::draw() const {
  glDisable(GL_LIGHTING);
  glPushMatrix();
  if (angle_ != 0.0f) glRotatef(angle_, 0.0f, 0.0f, 1.0f);
  for (std::int32_t i = 0; i < count_; ++i) {
    glPushMatrix();
    glTranslatef(*starX_[i], *starY_[i], *starZ_[i]);
    glBegin(GL_LINES);
    glColor3f(1.0f, 1.0f, 1.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glColor3f(0.2f, 0.2f, 0.2f);
    glVertex3f(0.0f, 0.0f, -streakLength_);
    glEnd();
    glPopMatrix();
  }
  glPopMatrix();
  glEnable(GL_LIGHTING);
}

// One correction per call: a sum of exactly 360 becomes 0, of exactly 0
// becomes 360.
void StarField::rotate(float step) {
  angle_ += step;
  if (angle_ >= 360.0f) {
    angle_ -= 360.0f;
  } else if (angle_ <= 0.0f) {
    angle_ += 360.0f;
  }
}

void StarField::advance(float step) {
  for (std::int32_t i = 0; i < count_; ++i) {
    float& z = *starZ_[i];
    z += step;
    if (z >= 4.0f) z -= 44.0f;
  }
}
