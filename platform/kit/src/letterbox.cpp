#include "letterbox.h"

#include <algorithm>

namespace kit {
namespace {

// a * b / c rounded to the nearest whole number, for positive values.
int32_t scaledRounded(int32_t a, int32_t b, int32_t c) {
  return static_cast<int32_t>((static_cast<long long>(a) * b + c / 2) / c);
}

int32_t toFrame(int32_t screen, int32_t boxStart, int32_t boxSize, int32_t frameSize) {
  if (frameSize <= 0) return 0;
  if (boxSize <= 0) return std::clamp(screen, 0, frameSize - 1);
  long long offset = static_cast<long long>(screen) - boxStart;
  if (offset < 0) return 0;
  long long pixel = offset * frameSize / boxSize;
  return static_cast<int32_t>(std::min<long long>(pixel, frameSize - 1));
}

}  // namespace

Letterbox fitFrame(int32_t frameWidth, int32_t frameHeight, int32_t screenWidth, int32_t screenHeight) {
  if (frameWidth < 1 || frameHeight < 1 || screenWidth < 1 || screenHeight < 1)
    return {0, 0, std::max(screenWidth, 0), std::max(screenHeight, 0)};
  int32_t width = screenWidth, height = screenHeight;
  // Compare the aspects exactly: the screen is relatively wider than the
  // frame when screenWidth / screenHeight > frameWidth / frameHeight.
  long long screenAcross = static_cast<long long>(screenWidth) * frameHeight;
  long long frameAcross = static_cast<long long>(frameWidth) * screenHeight;
  if (screenAcross > frameAcross) {
    width = std::min(screenWidth, std::max(1, scaledRounded(frameWidth, screenHeight, frameHeight)));
  } else if (screenAcross < frameAcross) {
    height = std::min(screenHeight, std::max(1, scaledRounded(frameHeight, screenWidth, frameWidth)));
  }
  return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

bool scalesByWholePixels(const Letterbox& box, int32_t frameWidth, int32_t frameHeight) {
  if (frameWidth < 1 || frameHeight < 1 || box.width % frameWidth != 0 || box.height % frameHeight != 0) return false;
  return box.width / frameWidth == box.height / frameHeight;
}

void screenToFrame(const Letterbox& box, int32_t frameWidth, int32_t frameHeight, int32_t screenX, int32_t screenY,
                   int32_t* frameX, int32_t* frameY) {
  *frameX = toFrame(screenX, box.x, box.width, frameWidth);
  *frameY = toFrame(screenY, box.y, box.height, frameHeight);
}

}  // namespace kit
