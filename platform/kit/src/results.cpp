#include "results.h"

#include "../kit.h"

namespace kit {
namespace {

int32_t lastResult = kResultOk;

constexpr const char* kTexts[kResultCount] = {
    "No error.",
    "A required argument was missing (null pointer).",
    "A required text was empty.",
    "Invalid graphics mode.",
    "The graphics mode is not offered by any enabled display driver.",
    "The display could not be opened.",
    "The game framework has not been initialised.",
    "The display could not be set to the graphics mode.",
    "No graphics mode has been set.",
    "The OpenGL buffer options are not supported (colour-index mode).",
    "The OpenGL rendering context could not be created.",
    "No OpenGL rendering context has been set up.",
    "The file was not found or could not be read.",
    "The file is not a valid Windows bitmap (BMP) file.",
    "Out of memory.",
    "The bitmap write mode is not supported.",
    "The OpenGL driver cannot render the graphics mode off screen (it lacks framebuffer objects).",
};

}  // namespace

void setResult(int32_t code) { lastResult = code; }

}  // namespace kit

int32_t takeResultCode() {
  int32_t code = kit::lastResult;
  kit::lastResult = kResultOk;
  return code;
}

const char* describeResult(int32_t code) {
  if (code < 0 || code >= kResultCount) return "Unknown result code.";
  return kit::kTexts[code];
}
