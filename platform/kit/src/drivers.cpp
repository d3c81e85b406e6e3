#include "drivers.h"

#include <cstdio>

#include "mode_table.h"

namespace kit {
namespace {

constexpr const char* kNames[kDriverCount] = {"WinDirect",    "DirectDraw", "Standard VGA", "Mode X",
                                              "VESA VBE 2.0", "Linear",     "VESA VBE/AF",  "Full screen DIB"};
constexpr const char* kFileStems[kDriverCount] = {"WDIR", "DDRAW", "VGA", "VGAX", "VBE", "LINEAR", "ACCEL", "FDIB"};
constexpr int kDepths[] = {8, 15, 16, 24, 32};
constexpr int kDepthCount = 5;

bool detectionEnabled[kDriverCount] = {};

bool fitsDisplay(const DisplayOffer& display, const ModeEntry& entry) {
  return display.hasMode && entry.width <= display.own.width && entry.height <= display.own.height;
}

// Whether the driver's nature lets it reach the mode, the display's size aside.
bool driverReaches(int32_t driver, const ModeEntry& e, const DisplayOffer& display) {
  const int ownDepth = display.own.bitsPerPixel;
  switch (driver) {
    case kDriverWinDirect: return e.bitsPerPixel == ownDepth;
    case kDriverDirectDraw: return e.bitsPerPixel == 8 || e.bitsPerPixel == 16 || e.bitsPerPixel == ownDepth;
    case kDriverVga: return e.width == 320 && e.height == 200 && e.bitsPerPixel == 8;
    case kDriverModeX: return e.bitsPerPixel == 8 && e.width < 640;
    case kDriverVbe: return e.classic;
    case kDriverLinear: return !e.classic || (e.width >= 640 && e.height >= 480);
    case kDriverVbeAf: return e.classic && e.width >= 640 && e.height >= 480 && e.bitsPerPixel != 24;
    case kDriverFullscreenDib: return true;
    default: return false;
  }
}

// "FDIB16.DRV" and the like, one per driver and depth, built once.
struct DriverFiles {
  char text[kDriverCount][kDepthCount][16];
  DriverFiles() {
    for (int d = 0; d < kDriverCount; ++d)
      for (int k = 0; k < kDepthCount; ++k)
        std::snprintf(text[d][k], sizeof text[d][k], "%s%d.DRV", kFileStems[d], kDepths[k]);
  }
};

}  // namespace

DisplayOffer displayFromProbe(const ProbedDisplayMode* modes, int count) {
  DisplayOffer display = {false, {0, 0, 0, 0}};
  for (int i = 0; i < count; ++i) {
    const ProbedDisplayMode& m = modes[i];
    long long pixels = static_cast<long long>(m.width) * m.height;
    long long best = static_cast<long long>(display.own.width) * display.own.height;
    if (!display.hasMode || pixels > best) display = {true, m};
  }
  return display;
}

const int32_t kServeOrder[kDriverCount] = {kDriverVga,       kDriverModeX,    kDriverVbeAf,     kDriverLinear,
                                           kDriverVbe,       kDriverWinDirect, kDriverDirectDraw, kDriverFullscreenDib};

bool driverServes(int32_t driver, DisplayModeId mode, const DisplayOffer& display) {
  const ModeEntry* entry = modeEntry(mode);
  if (entry == nullptr) return false;
  return fitsDisplay(display, *entry) && driverReaches(driver, *entry, display);
}

int driverPages(int32_t driver, DisplayModeId mode) {
  const ModeEntry* entry = modeEntry(mode);
  if (entry == nullptr) return 0;
  if (driver == kDriverVga) return 1;
  if (driver == kDriverModeX) {
    // Planar modes keep every page in the 256 KB of VGA memory.
    int pages = 262144 / (entry->width * entry->height);
    return pages > 4 ? 4 : (pages < 1 ? 1 : pages);
  }
  return 2;
}

int32_t servingDriver(const bool enabled[kDriverCount], DisplayModeId mode, const DisplayOffer& display) {
  for (int32_t driver : kServeOrder)
    if (enabled[driver] && driverServes(driver, mode, display)) return driver;
  return -1;
}

bool* detectionDrivers() { return detectionEnabled; }

}  // namespace kit

const char* queryDriverName(int32_t driver) {
  if (driver < 0 || driver >= kDriverCount) return nullptr;
  return kit::kNames[driver];
}

const char* queryDriverFile(int32_t driver, int32_t bitsPerPixel) {
  static const kit::DriverFiles files;
  if (driver < 0 || driver >= kDriverCount) return nullptr;
  // The VGA drivers exist for 8 bits only.
  if ((driver == kDriverVga || driver == kDriverModeX) && bitsPerPixel != 8) return nullptr;
  for (int k = 0; k < kit::kDepthCount; ++k)
    if (kit::kDepths[k] == bitsPerPixel) return files.text[driver][k];
  return nullptr;
}

void disableAllDisplayDrivers() {
  for (bool& on : kit::detectionEnabled) on = false;
}

int enableDisplayDrivers(int winDirect, int directDraw, int vga, int modeX, int vbe, int linear, int vbeAf,
                         int fullscreenDib) {
  const int flags[kDriverCount] = {winDirect, directDraw, vga, modeX, vbe, linear, vbeAf, fullscreenDib};
  int count = 0;
  for (int d = 0; d < kDriverCount; ++d) {
    if (flags[d] != 0) kit::detectionEnabled[d] = true;
    if (kit::detectionEnabled[d]) ++count;
  }
  return count;
}
