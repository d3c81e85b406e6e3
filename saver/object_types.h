// The kinds of object the emitter drops and the paths the emitter follows.
#ifndef VORTALINE_SAVER_OBJECT_TYPES_H
#define VORTALINE_SAVER_OBJECT_TYPES_H

#include <cstdint>

// Stored as its int16 code in ObjectSet::objectType; each code has its own
// show... flag in the settings. Any other code is drawn as nothing.
enum class ObjectType : std::int16_t {
  Square = 1,
  Triangle = 2,
  Donut = 3,
  Letter = 4,
  Number = 5,
  Sphere = 6,
  Cone = 7,
  Cube = 8,
};

// Stored as its int16 value in ObjectSet::pattern. 0 to 8 follow the
// move... flags of the settings; ReturnToCenter runs between two waves.
enum class MovementPattern : std::int16_t {
  ReturnToCenter = -1,
  Clover = 0,
  Swirl = 1,
  Bounce = 2,
  BounceSwirl = 3,
  RotateLarge = 4,
  RotateSmall = 5,
  Warp = 6,
  TSpin = 7,
  BounceSwirl2 = 8,
};

constexpr int kObjectTypeCount = 8;
constexpr int kMovementPatternCount = 9;

#endif
