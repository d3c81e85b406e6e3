// The mode table: DisplayModeId 0 to 85 with sizes, depths and names.
// Names read "<w> x <h> <class> <depth>":
//   class  "VGA" below 640 pixels wide, "SVGA" for the classic resolutions from
//          640 x 350 to 1600 x 1200, "Wide" for today's wide resolutions;
//   depth  8 "256 color", 15 "32K color", 16 "64K color", 24 "16M color",
//          32 "16M color 32-bit".
//   ids  0- 4 320 x 200     5- 9 320 x 240    10-14 320 x 400    15-19 320 x 480
//          (each at 8, 15, 16, 24, 32 bits)
//        20 360 x 200  21 360 x 240  22 360 x 400  23 360 x 480
//        24 376 x 282  25 376 x 564  (8 bits only)
//        26-30 400 x 300 (all depths)  31 400 x 600 (8 bits only)
//        32-36 512 x 384  37-41 640 x 350  42-46 640 x 400  47-51 640 x 480
//        52-56 800 x 600  57-61 1024 x 768  62-66 1152 x 864  67-71 1280 x 1024
//        72-76 1600 x 1200  (each at 8, 15, 16, 24, 32 bits; 49 = 640 x 480 x 16)
//        77-85 at 32 bits: 1280 x 720, 1366 x 768, 1440 x 900, 1600 x 900,
//          1680 x 1050, 1920 x 1080, 1920 x 1200, 2560 x 1440, 3840 x 2160
//   Ids 0 to 76 are the classic modes, 77 to 85 the wide ones.
#ifndef VORTALINE_KIT_MODES_H
#define VORTALINE_KIT_MODES_H

#include <cstdint>

using DisplayModeId = int32_t;
constexpr DisplayModeId kDisplayModeCount = 86;
constexpr DisplayModeId kNoDisplayMode = -1;
constexpr uint8_t kModeListEnd = 255;

// One entry of the detected modes: a DisplayModeId as an unsigned byte. A
// DetectedModeList* is the first entry of the kit's list, which holds the
// detected modes in table order ended by kModeListEnd; callers may rewrite it
// in place until the next detection. The saver's settings header declares the
// same type under the same guard, so either may come first.
#ifndef VORTALINE_DETECTED_MODE_LIST
#define VORTALINE_DETECTED_MODE_LIST
typedef unsigned char DetectedModeList;
#endif

// Width, height and bits per pixel of the mode to the out-values that are not
// null; 1. Outside the table: 0 and the out-values keep what they held.
int queryModeResolution(DisplayModeId mode, int32_t* width, int32_t* height, int32_t* bitsPerPixel);
inline int queryModeResolution(DisplayModeId mode, int32_t& width, int32_t& height, int32_t& bitsPerPixel) {
  return queryModeResolution(mode, &width, &height, &bitsPerPixel);
}
// "640 x 480 SVGA 64K color"; "Invalid graphics mode" outside the table.
const char* queryModeName(DisplayModeId mode);

#endif
