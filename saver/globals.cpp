// The saver's static objects, together in one translation unit so that they
// are built in this order and torn down in the reverse one: the label face,
// the settings, the object set.
#include "platform/gltt/gltt.h"
#include "saver/label_font.h"
#include "saver/object_set.h"
#include "saver/settings.h"

// No engine of its own: the shared FreeType engine serves it. The scene
// opens it at set-up.
FTFace labelFace(nullptr);

SaverSettings saverSettings;

ObjectSet objectSet;
