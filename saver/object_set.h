// The scene's stream of solid objects and the grey emitter that drops them:
// the record, its reset and colours, its drawing and its tick.
#ifndef VORTALINE_SAVER_OBJECT_SET_H
#define VORTALINE_SAVER_OBJECT_SET_H

#include <cstdint>

#include "saver/object_types.h"

// Capacity of every per-object table; larger object counts are cut to it.
constexpr int kMaxObjects = 999;

// The enabled ObjectType codes in ascending order; rebuilt by every reset.
extern std::int16_t typeList[kObjectTypeCount];
extern std::int16_t typeCount;

// The enabled MovementPattern values 0..8 in ascending order; rebuilt by
// every reset and only read by the tick.
extern std::int16_t movementList[kMovementPatternCount];
extern std::int16_t movementCount;

void buildObjectTypeList();
void buildMovementList();

// One fixed-size record owning no heap memory. Objects firstLive to
// endLive - 1 are in flight and are the only ones drawn.
class ObjectSet {
 public:
  ObjectSet();
  ~ObjectSet();

  // Emitter back at its start, live range empty, type and movement lists
  // rebuilt, every object given its angles, type and label.
  void reset();
  // Every object's colour (random or blend) and cycling directions.
  void initColors();
  // The emitter and the objects in flight, with OpenGL.
  void draw();
  // One animation tick: pattern, drop, flight, emitter step, colours.
  void update();

  float emitterX;
  float emitterY;
  float emitterZ;
  float emitterAngle;  // degrees about z, applied before the translation
  float emitterColor[4];
  std::int16_t objectType[kMaxObjects];
  float objectX[kMaxObjects];
  float objectY[kMaxObjects];
  float objectZ[kMaxObjects];
  float objectAngleX[kMaxObjects];
  float objectAngleY[kMaxObjects];
  float objectAngleZ[kMaxObjects];
  float objectColor[kMaxObjects][4];
  std::int16_t cycleDirR[kMaxObjects];
  std::int16_t cycleDirG[kMaxObjects];
  std::int16_t cycleDirB[kMaxObjects];
  char objectLabel[kMaxObjects][2];
  std::int16_t patternActive;
  std::int16_t pattern;
  std::int16_t dirX;
  std::int16_t dirY;
  std::int32_t firstLive;
  std::int32_t endLive;
  std::int16_t dropToggle;
};

// The number of object slots a wave uses: the objectCount setting, cut to
// the tables' capacity. 0 or less means no object at all.
int objectsInUse();

// The saver's one object set, defined in globals.cpp after the settings.
extern ObjectSet objectSet;

#endif
