#include <cmath>

#include "saver/movement_patterns.h"
#include "saver/object_set.h"
#include "saver/random.h"
#include "saver/settings.h"

// One tick works in place on the set's fixed tables: nothing is allocated,
// and sine and cosine are taken only when an object is dropped.
namespace {

constexpr float kPassedViewerZ = 5.0f;
constexpr float kFlightStep = 1.0f;
constexpr float kSpinStep = 5.0f;
constexpr double kColorStep = 0.1;

// Step 1: a wave starts by drawing its pattern from the enabled ones. With
// none enabled nothing is drawn and the emitter only holds the centre, so
// no object is ever dropped.
void drawPattern(ObjectSet& set) {
  if (set.patternActive != 0) return;
  set.patternActive = 1;
  if (movementCount > 0) {
    set.pattern = movementList[drawRandom() % movementCount];
  } else {
    set.pattern = static_cast<std::int16_t>(MovementPattern::ReturnToCenter);
  }
  set.dirX = 1;
  set.dirY = 1;
}

// Step 2: patterns 0 to 5 drop on every other tick, starting with the
// wave's first; Warp, TSpin and BounceSwirl2 on every tick; the return never.
void toggleDrop(ObjectSet& set) {
  set.dropToggle = set.dropToggle == 0 ? 1 : 0;
  const auto pattern = static_cast<MovementPattern>(set.pattern);
  if (pattern == MovementPattern::ReturnToCenter) {
    set.dropToggle = 0;
  } else if (pattern == MovementPattern::Warp || pattern == MovementPattern::TSpin ||
             pattern == MovementPattern::BounceSwirl2) {
    set.dropToggle = 1;
  }
}

// The drop point is the emitter's position turned by its angle.
void dropObject(ObjectSet& set, int i) {
  const float r = static_cast<float>(set.emitterAngle * 3.141592654 / 180.0);
  const double c = std::cos(static_cast<double>(r));
  const double s = std::sin(static_cast<double>(r));
  const double x = set.emitterX;
  const double y = set.emitterY;
  set.objectX[i] = static_cast<float>(x * c - y * s);
  set.objectY[i] = static_cast<float>(y * c + x * s);
  set.objectZ[i] = set.emitterZ;
}

// Step 3: on a drop tick, the next object leaves the emitter; once all are
// out, the wave ends when its last object has passed the viewer. A wave of
// no objects ends on its first drop tick.
void dropOrEndWave(ObjectSet& set, int count) {
  if (set.dropToggle != 1) return;
  if (set.endLive < count) {
    dropObject(set, set.endLive);
    ++set.endLive;
  } else if (count < 1 || set.objectZ[count - 1] >= kPassedViewerZ) {
    set.firstLive = 0;
    set.endLive = 0;
    set.pattern = static_cast<std::int16_t>(MovementPattern::ReturnToCenter);
  }
}

void spin(float& angle) {
  angle += kSpinStep;
  if (angle >= 360.0f) angle -= 360.0f;
}

// Step 4: every object in flight comes one unit nearer and spins, whatever
// the rotation settings; those only decide what the drawing applies.
void fly(ObjectSet& set) {
  for (int i = set.firstLive; i < set.endLive; ++i) {
    set.objectZ[i] += kFlightStep;
    if (set.objectZ[i] >= kPassedViewerZ) set.firstLive = i + 1;
    spin(set.objectAngleX[i]);
    spin(set.objectAngleY[i]);
    spin(set.objectAngleZ[i]);
  }
}

void cycleChannel(float& value, std::int16_t& direction) {
  value = static_cast<float>(value + direction * kColorStep);
  if (value <= 0.0f) {
    value = 0.0f;
    direction = 1;
  } else if (value >= 1.0f) {
    value = 1.0f;
    direction = -1;
  }
}

// Step 6: every object's colour moves, in flight or not; alpha stays.
void cycleColors(ObjectSet& set, int count) {
  for (int j = 0; j < count; ++j) {
    cycleChannel(set.objectColor[j][0], set.cycleDirR[j]);
    cycleChannel(set.objectColor[j][1], set.cycleDirG[j]);
    cycleChannel(set.objectColor[j][2], set.cycleDirB[j]);
  }
}

}  // namespace

void ObjectSet::update() {
  const int count = objectsInUse();
  drawPattern(*this);
  toggleDrop(*this);
  dropOrEndWave(*this, count);
  fly(*this);
  // On the tick that ends a wave the emitter already steps back.
  stepEmitter(*this);
  if (saverSettings.colorCycling == 1) cycleColors(*this, count);
}
