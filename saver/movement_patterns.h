// One step of the emitter along its current movement pattern.
#ifndef VORTALINE_SAVER_MOVEMENT_PATTERNS_H
#define VORTALINE_SAVER_MOVEMENT_PATTERNS_H

#include "saver/object_set.h"

// Moves the emitter of set one tick along set.pattern. Warp takes four
// draws; the return to the centre clears patternActive on arrival.
void stepEmitter(ObjectSet& set);

#endif
