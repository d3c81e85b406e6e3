#include "saver/label_font.h"

GLTTFont* labelFont = nullptr;
