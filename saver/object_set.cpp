#include "saver/object_set.h"

#include <algorithm>

#include "saver/random.h"
#include "saver/settings.h"

std::int16_t typeList[kObjectTypeCount];
std::int16_t typeCount;
std::int16_t movementList[kMovementPatternCount];
std::int16_t movementCount;

namespace {

constexpr float kEmitterStartZ = -35.0f;
constexpr float kObjectWaitingZ = -100.0f;  // never drawn: a drop sets it anew
constexpr float kObjectAlpha = 0.5f;

constexpr int kRandomColors = 402;
constexpr int kBlendColors = 403;

// K is missing from the letters on purpose: a label is never K.
constexpr char kDigits[] = "0123456789";
constexpr char kLetters[] = "ABCDEFGHIJLMNOPQRSTUVWXYZ";
constexpr int kLetterCount = sizeof(kLetters) - 1;

// The show... flags in ObjectType order, codes 1 to 8.
constexpr std::int16_t SaverSettings::*kTypeFlags[kObjectTypeCount] = {
    &SaverSettings::showSquares, &SaverSettings::showTriangles, &SaverSettings::showDonuts,
    &SaverSettings::showLetters, &SaverSettings::showNumbers,   &SaverSettings::showSpheres,
    &SaverSettings::showCones,   &SaverSettings::showCubes,
};

// The move... flags in MovementPattern order, 0 to 8.
constexpr std::int16_t SaverSettings::*kMovementFlags[kMovementPatternCount] = {
    &SaverSettings::moveClover,      &SaverSettings::moveSwirl,       &SaverSettings::moveBounce,
    &SaverSettings::moveBounceSwirl, &SaverSettings::moveRotateLarge, &SaverSettings::moveRotateSmall,
    &SaverSettings::moveWarp,        &SaverSettings::moveTSpin,       &SaverSettings::moveBounceSwirl2,
};

// 0.01 to 1.00 from one draw, worked out in double and kept as a float.
float drawColorValue() { return static_cast<float>((drawRandom() % 100 + 1) * 0.01); }

float drawWholeDegrees() { return static_cast<float>(drawRandom() % 360); }

// One step of a blend channel. Direction 0 falls, 1 holds, 2 rises; a
// channel that reaches 0 or 1 is held there and turns round.
void stepBlendChannel(float& value, int& direction) {
  if (direction == 0) {
    value -= 0.05f;
    if (value <= 0.0f) {
      value = 0.0f;
      direction = 2;
    }
  } else if (direction == 2) {
    value += 0.05f;
    if (value >= 1.0f) {
      value = 1.0f;
      direction = 0;
    }
  }
}

std::int16_t drawCyclingSign() { return drawRandom() % 2 == 0 ? -1 : 1; }

}  // namespace

int objectsInUse() { return std::min<int>(saverSettings.objectCount, kMaxObjects); }

void buildObjectTypeList() {
  typeCount = 0;
  for (int t = 1; t <= kObjectTypeCount; ++t) {
    if (saverSettings.*kTypeFlags[t - 1] == 1) typeList[typeCount++] = static_cast<std::int16_t>(t);
  }
}

void buildMovementList() {
  movementCount = 0;
  for (int p = 0; p < kMovementPatternCount; ++p) {
    if (saverSettings.*kMovementFlags[p] == 1) movementList[movementCount++] = static_cast<std::int16_t>(p);
  }
}

// The one instance lives in zeroed static storage; the fields the emitter
// start does not name are cleared here as well, so that an instance made
// anywhere else starts the same way.
ObjectSet::ObjectSet()
    : emitterX(0.0f),
      emitterY(0.0f),
      emitterZ(kEmitterStartZ),
      emitterAngle(0.0f),
      emitterColor{0.8f, 0.8f, 0.8f, 1.0f},
      objectType{},
      objectX{},
      objectY{},
      objectZ{},
      objectAngleX{},
      objectAngleY{},
      objectAngleZ{},
      objectColor{},
      cycleDirR{},
      cycleDirG{},
      cycleDirB{},
      objectLabel{},
      patternActive(0),
      pattern(0),
      dirX(0),
      dirY(0),
      firstLive(0),
      endLive(0),
      dropToggle(0) {}

ObjectSet::~ObjectSet() = default;

void ObjectSet::reset() {
  // The pattern state is left alone: the first tick draws a pattern because
  // patternActive starts at 0.
  emitterX = 0.0f;
  emitterY = 0.0f;
  emitterZ = kEmitterStartZ;
  emitterAngle = 0.0f;
  emitterColor[0] = emitterColor[1] = emitterColor[2] = 0.8f;
  emitterColor[3] = 1.0f;
  firstLive = 0;
  endLive = 0;
  dropToggle = 0;

  buildObjectTypeList();
  buildMovementList();

  const int count = objectsInUse();
  for (int i = 0; i < count; ++i) {
    objectX[i] = emitterX;
    objectY[i] = emitterY;
    objectZ[i] = kObjectWaitingZ;
    objectAngleX[i] = drawWholeDegrees();
    objectAngleY[i] = drawWholeDegrees();
    objectAngleZ[i] = drawWholeDegrees();
    // The type draw is made even when no type is enabled, so the sequence of
    // draws never depends on the type flags; such an object gets code 0,
    // which is drawn as nothing.
    const int typeDraw = drawRandom();
    objectType[i] = typeCount > 0 ? typeList[typeDraw % typeCount] : 0;
    objectLabel[i][1] = 0;
    if (objectType[i] == static_cast<std::int16_t>(ObjectType::Number)) {
      objectLabel[i][0] = kDigits[drawRandom() % 10];
    } else if (objectType[i] == static_cast<std::int16_t>(ObjectType::Letter)) {
      objectLabel[i][0] = kLetters[drawRandom() % kLetterCount];
    }
  }
}

void ObjectSet::initColors() {
  float r = drawColorValue();
  float g = drawColorValue();
  float b = drawColorValue();
  int dR = drawRandom() % 3;
  int dG = drawRandom() % 3;
  int dB = drawRandom() % 3;
  const std::int16_t sR = drawCyclingSign();
  const std::int16_t sG = drawCyclingSign();
  const std::int16_t sB = drawCyclingSign();

  const int count = objectsInUse();
  for (int i = 0; i < count; ++i) {
    float* color = objectColor[i];
    if (saverSettings.colorMode == kRandomColors) {
      color[0] = drawColorValue();
      color[1] = drawColorValue();
      color[2] = drawColorValue();
      color[3] = kObjectAlpha;
    } else if (saverSettings.colorMode == kBlendColors) {
      stepBlendChannel(r, dR);
      stepBlendChannel(g, dG);
      stepBlendChannel(b, dB);
      color[0] = r;
      color[1] = g;
      color[2] = b;
      color[3] = kObjectAlpha;
    }
    if (saverSettings.colorCycling == 1) {
      cycleDirR[i] = sR;
      cycleDirG[i] = sG;
      cycleDirB[i] = sB;
    }
  }
}
