#include "mode_table.h"

#include "results.h"

#include <cstdio>

namespace kit {
namespace {

constexpr ModeEntry kModes[kDisplayModeCount] = {
    // Low resolutions, at every depth where VESA offered them, 8 bits alone
    // where only the planar VGA tricks reached them.
    {320, 200, 8, true}, {320, 200, 15, true}, {320, 200, 16, true}, {320, 200, 24, true}, {320, 200, 32, true},
    {320, 240, 8, true}, {320, 240, 15, true}, {320, 240, 16, true}, {320, 240, 24, true}, {320, 240, 32, true},
    {320, 400, 8, true}, {320, 400, 15, true}, {320, 400, 16, true}, {320, 400, 24, true}, {320, 400, 32, true},
    {320, 480, 8, true}, {320, 480, 15, true}, {320, 480, 16, true}, {320, 480, 24, true}, {320, 480, 32, true},
    {360, 200, 8, true}, {360, 240, 8, true}, {360, 400, 8, true}, {360, 480, 8, true},
    {376, 282, 8, true}, {376, 564, 8, true},
    {400, 300, 8, true}, {400, 300, 15, true}, {400, 300, 16, true}, {400, 300, 24, true}, {400, 300, 32, true},
    {400, 600, 8, true},
    {512, 384, 8, true}, {512, 384, 15, true}, {512, 384, 16, true}, {512, 384, 24, true}, {512, 384, 32, true},
    // The classic SVGA resolutions.
    {640, 350, 8, true}, {640, 350, 15, true}, {640, 350, 16, true}, {640, 350, 24, true}, {640, 350, 32, true},
    {640, 400, 8, true}, {640, 400, 15, true}, {640, 400, 16, true}, {640, 400, 24, true}, {640, 400, 32, true},
    {640, 480, 8, true}, {640, 480, 15, true}, {640, 480, 16, true}, {640, 480, 24, true}, {640, 480, 32, true},
    {800, 600, 8, true}, {800, 600, 15, true}, {800, 600, 16, true}, {800, 600, 24, true}, {800, 600, 32, true},
    {1024, 768, 8, true}, {1024, 768, 15, true}, {1024, 768, 16, true}, {1024, 768, 24, true}, {1024, 768, 32, true},
    {1152, 864, 8, true}, {1152, 864, 15, true}, {1152, 864, 16, true}, {1152, 864, 24, true}, {1152, 864, 32, true},
    {1280, 1024, 8, true}, {1280, 1024, 15, true}, {1280, 1024, 16, true}, {1280, 1024, 24, true}, {1280, 1024, 32, true},
    {1600, 1200, 8, true}, {1600, 1200, 15, true}, {1600, 1200, 16, true}, {1600, 1200, 24, true}, {1600, 1200, 32, true},
    // Today's wide displays, which run at 32 bits.
    {1280, 720, 32, false}, {1366, 768, 32, false}, {1440, 900, 32, false}, {1600, 900, 32, false},
    {1680, 1050, 32, false}, {1920, 1080, 32, false}, {1920, 1200, 32, false}, {2560, 1440, 32, false},
    {3840, 2160, 32, false},
};

const char* depthName(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 8: return "256 color";
    case 15: return "32K color";
    case 16: return "64K color";
    case 24: return "16M color";
    default: return "16M color 32-bit";
  }
}

const char* className(const ModeEntry& entry) {
  if (!entry.classic) return "Wide";
  return entry.width < 640 ? "VGA" : "SVGA";
}

// Built once so the names stay valid for the process's life.
struct ModeNames {
  char text[kDisplayModeCount][40];
  ModeNames() {
    for (int i = 0; i < kDisplayModeCount; ++i) {
      const ModeEntry& e = kModes[i];
      std::snprintf(text[i], sizeof text[i], "%d x %d %s %s", e.width, e.height, className(e),
                    depthName(e.bitsPerPixel));
    }
  }
};

}  // namespace

const ModeEntry* modeEntry(DisplayModeId mode) {
  if (mode < 0 || mode >= kDisplayModeCount) return nullptr;
  return &kModes[mode];
}

}  // namespace kit

int queryModeResolution(DisplayModeId mode, int32_t* width, int32_t* height, int32_t* bitsPerPixel) {
  const kit::ModeEntry* entry = kit::modeEntry(mode);
  if (entry == nullptr) return kit::fail(kResultInvalidMode);
  if (width != nullptr) *width = entry->width;
  if (height != nullptr) *height = entry->height;
  if (bitsPerPixel != nullptr) *bitsPerPixel = entry->bitsPerPixel;
  return 1;
}

const char* queryModeName(DisplayModeId mode) {
  static const kit::ModeNames names;
  if (kit::modeEntry(mode) == nullptr) return "Invalid graphics mode";
  return names.text[mode];
}
