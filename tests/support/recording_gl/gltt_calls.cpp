// The font as the scene sees it: opening and creating succeed (or fail, as
// a test asks), and each output is recorded with its text. No glyph is
// drawn, so a test sees the font's output as one call.
#include "platform/gltt/gltt.h"
#include "recording_gl/recorder.h"

using recording_gl::detail::record;

FTFace::FTFace(FTEngine* engine) : engine_(engine), impl_(nullptr) {}
FTFace::~FTFace() = default;

int FTFace::open(const char* fileName) {
  record("FTFace::open", {}, fileName ? fileName : "");
  return recording_gl::detail::faceOpenResult();
}

void FTFace::close() { record("FTFace::close", {}); }

GLTTFont::GLTTFont(FTFace* face) : face_(face), impl_(nullptr) {}
GLTTFont::~GLTTFont() = default;

int GLTTFont::create(int pointSize) {
  record("GLTTFont::create", {static_cast<double>(pointSize)});
  return recording_gl::detail::fontCreateResult();
}

void GLTTFont::output(const char* text) {
  record("GLTTFont::output", {}, text ? text : "");
}
