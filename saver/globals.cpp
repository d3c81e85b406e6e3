// The saver's static objects, together in one translation unit so that they
// are built in this order and torn down in the reverse one: the label face,
// the settings, the object set.
#include "saver/object_set.h"
#include "saver/settings.h"

// labelFace goes here, before the settings.

SaverSettings saverSettings;

ObjectSet objectSet;
