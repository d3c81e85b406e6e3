// What the scene and the prompt call on the kit: OpenGL's start, presenting,
// pictures, 2D drawing, the timer and the cursor.
#include "recording_gl/recorder.h"
#include "recording_kit/stand_in_state.h"

using recording_gl::detail::record;
using recording_kit::detail::standIn;

int setupGLContext(uint32_t flags) {
  record("setupGLContext", {double(flags)});
  if (standIn().answers.setupGLContext == 0) {
    recording_kit::detail::fail(standIn().answers.failureResult);
    return 0;
  }
  return 1;
}

void presentFrame(int waitForRetrace) { record("presentFrame", {double(waitForRetrace)}); }
void setFramePacing(int on) { record("setFramePacing", {double(on)}); }

int checkBitmapFile(const char* fileName) {
  const std::string name = fileName != nullptr ? fileName : "(null)";
  record("checkBitmapFile", {}, name);
  return standIn().answers.missingPictures.count(name) == 0 ? 1 : 0;
}

LoadedBitmap* readBitmapFile(const char* fileName, int loadPalette) {
  const std::string name = fileName != nullptr ? fileName : "(null)";
  record("readBitmapFile", {double(loadPalette)}, name);
  if (standIn().answers.missingPictures.count(name) != 0) {
    recording_kit::detail::fail(kResultFileNotFound);
    return nullptr;
  }
  auto* picture = new recording_kit::detail::StandInPicture{};
  picture->name = name;
  const bool large = name.find("2x") != std::string::npos;
  picture->bitmap.width = large ? 370 : 184;
  picture->bitmap.height = large ? 72 : 36;
  picture->bitmap.bitsPerPixel = 8;
  recording_kit::detail::notePictureRead(&picture->bitmap);
  return &picture->bitmap;
}

void freeBitmap(LoadedBitmap* bitmap) {
  const std::string name = recording_kit::detail::pictureName(bitmap, "freeBitmap");
  record("freeBitmap", {}, name);
  if (bitmap == nullptr || name == "(unknown)") return;
  recording_kit::detail::notePictureFreed(bitmap);
  delete reinterpret_cast<recording_kit::detail::StandInPicture*>(bitmap);
}

void drawBitmap(DrawContext* context, int32_t x, int32_t y, const LoadedBitmap* bitmap, int32_t writeMode) {
  record("drawBitmap", {double(x), double(y), double(writeMode)},
         recording_kit::detail::pictureName(bitmap, "drawBitmap"));
  if (context != &standIn().drawContext)
    recording_gl::detail::addError("drawBitmap: into a DrawContext the framework did not give");
}

void setDrawColor(int32_t red, int32_t green, int32_t blue) {
  record("setDrawColor", {double(red), double(green), double(blue)});
}

void drawFilledEllipse(int32_t centreX, int32_t centreY, int32_t radiusX, int32_t radiusY) {
  record("drawFilledEllipse", {double(centreX), double(centreY), double(radiusX), double(radiusY)});
}

void initIntervalTimer() { record("initIntervalTimer", {}); }
void startIntervalTimer() {
  record("startIntervalTimer", {});
  standIn().timer = 0;
}
uint32_t readIntervalTimer() {
  record("readIntervalTimer", {});
  return standIn().timer;
}
void stopIntervalTimer() { record("stopIntervalTimer", {}); }

void hideMouseCursor() { record("hideMouseCursor", {}); }
void showMouseCursor() { record("showMouseCursor", {}); }
