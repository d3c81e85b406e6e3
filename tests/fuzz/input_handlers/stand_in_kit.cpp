#include "stand_in_kit.h"

#include "fuzz_support.h"
#include "saver/prompt_geometry.h"

namespace stand_in_kit {

namespace {

Record current;
DrawContext drawContext{};
FrameworkContext frameworkContext{};
LoadedBitmap promptPicture{};
std::int32_t lastColor[3] = {0, 0, 0};

}  // namespace

void reset(std::int32_t width, std::int32_t height) {
  current = Record{};
  drawContext = DrawContext{width, height, 32, 2, {0, 0, 0}};
  frameworkContext = FrameworkContext{};
  frameworkContext.drawContext = &drawContext;
  frameworkContext.mode.width = width;
  frameworkContext.mode.height = height;
  const PromptGeometry geometry = promptGeometry(width, height);
  promptPicture = LoadedBitmap{};
  promptPicture.width = 2 * geometry.halfWidth;
  promptPicture.height = 2 * geometry.halfHeight;
  promptPicture.bitsPerPixel = 8;
  lastColor[0] = lastColor[1] = lastColor[2] = -1;
}

const Record& record() { return current; }

void clearDrawing() {
  const Record kept = current;
  current = Record{};
  current.timer = kept.timer;
  current.timerStopped = kept.timerStopped;
  current.lastTimerRead = kept.lastTimerRead;
  current.loopExitRequests = kept.loopExitRequests;
}

FrameworkContext* context() { return &frameworkContext; }
LoadedBitmap* picture() { return &promptPicture; }

void advanceTimer(std::uint32_t micros) {
  if (!current.timerStopped) current.timer += micros;
}

}  // namespace stand_in_kit

using stand_in_kit::current;

// ------------------------------------------------------------ reached

void startIntervalTimer() {
  current.timer = 0;
  current.timerStopped = false;
}
std::uint32_t readIntervalTimer() {
  current.lastTimerRead = current.timer;
  return current.timer;
}
void stopIntervalTimer() { current.timerStopped = true; }

void requestLoopExit() { ++current.loopExitRequests; }

void presentFrame(int waitForRetrace) {
  FUZZ_CHECK(waitForRetrace == 1);
  ++current.framesPresented;
}

void drawBitmap(DrawContext* context, std::int32_t x, std::int32_t y, const LoadedBitmap* bitmap,
                std::int32_t writeMode) {
  FUZZ_CHECK(context == &stand_in_kit::drawContext);
  FUZZ_CHECK(bitmap == &stand_in_kit::promptPicture);
  FUZZ_CHECK(writeMode == kWriteReplace);
  ++current.picturesDrawn;
  current.pictureLeft = x;
  current.pictureTop = y;
}

void setDrawColor(std::int32_t red, std::int32_t green, std::int32_t blue) {
  stand_in_kit::lastColor[0] = red;
  stand_in_kit::lastColor[1] = green;
  stand_in_kit::lastColor[2] = blue;
}

void drawFilledEllipse(std::int32_t centreX, std::int32_t centreY, std::int32_t radiusX, std::int32_t radiusY) {
  using stand_in_kit::lastColor;
  using stand_in_kit::promptPicture;
  ++current.dotsDrawn;
  current.dotsBlack = current.dotsBlack && lastColor[0] == 0 && lastColor[1] == 0 && lastColor[2] == 0;
  current.dotsRound = current.dotsRound && radiusX == radiusY && radiusX > 0;
  current.dotsInPicture = current.dotsInPicture && current.picturesDrawn > 0 &&
                          centreX - radiusX >= current.pictureLeft &&
                          centreX + radiusX < current.pictureLeft + promptPicture.width &&
                          centreY - radiusY >= current.pictureTop &&
                          centreY + radiusY < current.pictureTop + promptPicture.height;
}

// ------------------------------------------------------------ not reached
// The scene's set-up names these; no handler and no pass may call them.

int setupGLContext(std::uint32_t) { fuzz::fail(__FILE__, __LINE__, "no step sets up the GL context"); }
LoadedBitmap* readBitmapFile(const char*, int) { fuzz::fail(__FILE__, __LINE__, "no step reads a picture"); }
void hideMouseCursor() { fuzz::fail(__FILE__, __LINE__, "no step hides the cursor"); }
std::int32_t takeResultCode() { fuzz::fail(__FILE__, __LINE__, "no step fails in the kit"); }
const char* describeResult(std::int32_t) { fuzz::fail(__FILE__, __LINE__, "no step fails in the kit"); }
void exitWithError(const char*) { fuzz::fail(__FILE__, __LINE__, "no step ends by the fatal-error path"); }
