// The kit's table of display modes, indexed by DisplayModeId.
#ifndef VORTALINE_KIT_SRC_MODE_TABLE_H
#define VORTALINE_KIT_SRC_MODE_TABLE_H

#include "../kit.h"

namespace kit {

struct ModeEntry {
  int16_t width;
  int16_t height;
  uint8_t bitsPerPixel;
  bool classic;  // ids 0-76; the wide ones of today follow
};

// Null outside the table.
const ModeEntry* modeEntry(DisplayModeId mode);

}  // namespace kit

#endif
