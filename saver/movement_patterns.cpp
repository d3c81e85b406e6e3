#include "saver/movement_patterns.h"

#include "saver/random.h"

// Every step works in single precision: each move adds a float constant and
// each test compares floats, so the paths repeat exactly from run to run.
namespace {

constexpr float kStep = 0.5f;
constexpr float kSwirlStep = 0.2f;

// The angle falls, so a turning frame turns clockwise as the camera sees it;
// it stays above 0, so a full turn reads 360 rather than 0.
void turnBy(ObjectSet& set, float step) {
  set.emitterAngle += step;
  if (set.emitterAngle <= 0.0f) set.emitterAngle += 360.0f;
}

// Out to the given radius along x, held there while the frame turns.
void sweepOut(ObjectSet& set, float threshold, float held, float turn) {
  set.emitterX += kStep;
  if (set.emitterX >= threshold) set.emitterX = held;
  turnBy(set, turn);
}

// Swings between 0 and the given reach along x; the turning frame makes
// loops of it.
void swing(ObjectSet& set, float step, float low, float high, float turn) {
  set.emitterX += set.dirX == 1 ? step : -step;
  if (set.emitterX >= high) set.dirX = -1;
  if (set.emitterX <= low) set.dirX = 1;
  turnBy(set, turn);
}

// A diagonal bounce in the box |x| <= 14, |y| <= 7, first towards -x, +y.
void bounce(ObjectSet& set) {
  set.emitterX += set.dirX == 1 ? -kStep : kStep;
  set.emitterY += set.dirY == 1 ? kStep : -kStep;
  if (set.emitterX <= -14.0f) set.dirX = -1;
  if (set.emitterX >= 14.0f) set.dirX = 1;
  if (set.emitterY <= -7.0f) set.dirY = 1;
  if (set.emitterY >= 7.0f) set.dirY = -1;
}

// A whole number from -12 to -1 or 1 to 12: magnitude draw, then sign draw.
float drawWarpCoordinate() {
  float value = static_cast<float>(drawRandom() % 12 + 1);
  if (drawRandom() % 2 == 0) value = -value;
  return value;
}

float towardsZero(float value) {
  if (value > 0.0f) return value - kStep;
  if (value < 0.0f) return value + kStep;
  return value;
}

bool nearCentre(float value) { return value > -kStep && value < kStep; }

// Half a unit per tick on each axis; the wave is over once both lie
// strictly within half a unit of the axis. They are not snapped to 0.
void returnToCenter(ObjectSet& set) {
  set.emitterX = towardsZero(set.emitterX);
  set.emitterY = towardsZero(set.emitterY);
  turnBy(set, -5.0f);
  if (nearCentre(set.emitterX) && nearCentre(set.emitterY)) {
    set.emitterAngle = 0.0f;
    set.patternActive = 0;
  }
}

}  // namespace

void stepEmitter(ObjectSet& set) {
  switch (static_cast<MovementPattern>(set.pattern)) {
    case MovementPattern::ReturnToCenter:
      returnToCenter(set);
      break;
    case MovementPattern::Clover:
      // Clover swings the other way: dirX 1 heads towards -x.
      set.emitterX += set.dirX == 1 ? -kStep : kStep;
      if (set.emitterX <= -5.0f) set.dirX = -1;
      if (set.emitterX >= 0.0f) set.dirX = 1;
      turnBy(set, -10.0f);
      break;
    case MovementPattern::Swirl:
      swing(set, kSwirlStep, 0.0f, 14.0f, -5.0f);
      break;
    case MovementPattern::Bounce:
      bounce(set);
      break;
    case MovementPattern::BounceSwirl:
      bounce(set);
      turnBy(set, -5.0f);
      break;
    case MovementPattern::RotateLarge:
      sweepOut(set, 10.0f, 10.0f, -5.0f);
      break;
    case MovementPattern::RotateSmall:
      sweepOut(set, 5.0f, 5.0f, -10.0f);
      break;
    case MovementPattern::Warp:
      set.emitterX = drawWarpCoordinate();
      set.emitterY = drawWarpCoordinate();
      break;
    case MovementPattern::TSpin:
      // Reaching 4 already puts it out at 5.
      sweepOut(set, 4.0f, 5.0f, -20.0f);
      break;
    case MovementPattern::BounceSwirl2:
      bounce(set);
      turnBy(set, -12.0f);
      break;
  }
}
