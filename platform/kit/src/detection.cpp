#include "detection.h"

#include "mode_table.h"
#include "results.h"

namespace kit {
namespace {

DisplayModeProbe currentProbe = nullptr;
ProbedDisplayMode probed[kMaxProbedModes];
DisplayOffer lastOffer = {false, {0, 0, 0, 0}};
Detection detected = {{{kModeListEnd}}, 0, {}, {}};

bool depthPasses(uint8_t filter, int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 8: return (filter & kFilter8Bit) != 0;
    case 15:
    case 16: return (filter & kFilter15And16Bit) != 0;
    case 24: return (filter & kFilter24Bit) != 0;
    default: return (filter & kFilter32Bit) != 0;
  }
}

// The mode the caller would want most: the most pixels, then the most bits.
bool larger(DisplayModeId a, DisplayModeId b) {
  const ModeEntry& x = *modeEntry(a);
  const ModeEntry& y = *modeEntry(b);
  long px = long(x.width) * x.height, py = long(y.width) * y.height;
  return px != py ? px > py : x.bitsPerPixel > y.bitsPerPixel;
}

}  // namespace

void detect(const bool enabled[kDriverCount], uint8_t depthFilter, int32_t onlyDriver, DisplayModeId onlyMode,
            const DisplayOffer& display, Detection* out) {
  bool allowed[kDriverCount];
  for (int d = 0; d < kDriverCount; ++d) allowed[d] = enabled[d] && (onlyDriver < 0 || onlyDriver == d);
  out->count = 0;
  for (DisplayModeId id = 0; id < kDisplayModeCount; ++id) {
    out->driver[id] = -1;
    out->pages[id] = 0;
    if (onlyMode >= 0 && id != onlyMode) continue;
    if (!depthPasses(depthFilter, modeEntry(id)->bitsPerPixel)) continue;
    int32_t driver = servingDriver(allowed, id, display);
    if (driver < 0) continue;
    out->driver[id] = static_cast<int8_t>(driver);
    out->pages[id] = static_cast<uint8_t>(driverPages(driver, id));
    out->list[out->count++] = static_cast<uint8_t>(id);
  }
  out->list[out->count] = kModeListEnd;
}

bool probeDisplay(DisplayOffer* display) {
  DisplayModeProbe probe = currentProbe != nullptr ? currentProbe : sdlDisplayModeProbe;
  int count = probe(probed, kMaxProbedModes);
  if (count > kMaxProbedModes) count = kMaxProbedModes;
  *display = displayFromProbe(probed, count < 0 ? 0 : count);
  return count >= 0;
}

const DisplayOffer& lastProbedDisplay() { return lastOffer; }

}  // namespace kit

void setDisplayModeProbe(DisplayModeProbe probe) { kit::currentProbe = probe; }

int probeDisplayDrivers(int32_t* driver, int32_t* mode) {
  int32_t onlyDriver = driver != nullptr ? *driver : -1;
  DisplayModeId onlyMode = mode != nullptr ? *mode : -1;
  kit::DisplayOffer offer;
  bool present = kit::probeDisplay(&offer);
  kit::lastOffer = kit::DisplayOffer{false, {0, 0, 0, 0}};
  if (!present) {
    kit::detect(kit::detectionDrivers(), 0, -1, -1, kit::lastOffer, &kit::detected);
    if (driver != nullptr) *driver = -1;
    if (mode != nullptr) *mode = -1;
    kit::setResult(kResultNoDisplay);
    return -1;
  }
  kit::lastOffer = offer;
  const uint8_t allDepths = kFilter8Bit | kFilter15And16Bit | kFilter24Bit | kFilter32Bit;
  kit::detect(kit::detectionDrivers(), allDepths, onlyDriver, onlyMode, kit::lastOffer, &kit::detected);
  DisplayModeId best = -1;
  for (int i = 0; i < kit::detected.count; ++i) {
    DisplayModeId id = kit::detected.list[i];
    if (best < 0 || kit::larger(id, best)) best = id;
  }
  if (driver != nullptr) *driver = best < 0 ? -1 : kit::detected.driver[best];
  if (mode != nullptr) *mode = best;
  return kit::detected.count;
}

DetectedModeList* queryDetectedModes() { return kit::detected.list; }

int queryModePages(DisplayModeId mode) {
  if (kit::modeEntry(mode) == nullptr) return kit::fail(kResultInvalidMode);
  return kit::detected.pages[mode];
}

const char* queryModeDriver(DisplayModeId mode) {
  const char* invalid = "Invalid graphics mode";
  const kit::ModeEntry* entry = kit::modeEntry(mode);
  if (entry == nullptr) {
    kit::setResult(kResultInvalidMode);
    return invalid;
  }
  int32_t driver = kit::servingDriver(kit::detectionDrivers(), mode, kit::lastOffer);
  if (driver < 0) {
    kit::setResult(kResultModeNotOffered);
    return invalid;
  }
  return queryDriverFile(driver, entry->bitsPerPixel);
}
