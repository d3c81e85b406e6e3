// The stand-in kit's state, shared by its entry points.
#ifndef VORTALINE_RECORDING_KIT_STAND_IN_STATE_H
#define VORTALINE_RECORDING_KIT_STAND_IN_STATE_H

#include <functional>
#include <string>

#include "recording_kit/recording_kit.h"

namespace recording_kit::detail {

struct StandIn {
  Answers answers;
  Handlers handlers;
  DrawContext drawContext{};
  FrameworkContext context{};
  bool initialised = false;
  bool active = true;
  bool drawWhileInactive = false;
  bool quitRequested = false;
  std::uint32_t timer = 0;
  std::int32_t result = kResultOk;
  int maxPasses = 0;
  std::function<void(int)> beforePass;
  int passes = 0;
  bool endedByRequest = false;
  int livePictures = 0;
};

StandIn& standIn();

// A picture as the stand-in reads it: the kit's record first, then the name.
struct StandInPicture {
  LoadedBitmap bitmap;
  std::string name;
};

// The name a picture was read from; "(null)" for null, and an error noted
// for a pointer the stand-in never handed out.
std::string pictureName(const LoadedBitmap* bitmap, const char* operation);

void fail(std::int32_t code);
void notePictureRead(const LoadedBitmap* bitmap);
void notePictureFreed(const LoadedBitmap* bitmap);

}  // namespace recording_kit::detail

#endif
