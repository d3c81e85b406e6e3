#include "recording_gl/recorder.h"

#include <algorithm>
#include <utility>

namespace recording_gl {
namespace {

struct SavedAttrib {
  GLbitfield mask;
  GlState state;
};

struct Recorder {
  std::vector<Call> calls;
  GlState state = initialState();
  std::vector<SavedAttrib> attribStack;
  std::vector<std::string> errors;
  GLuint nextListName = 1;
  int faceOpenResult = 1;
  int fontCreateResult = 1;

  static GlState initialState() {
    GlState s;
    s.enabledCaps = {GL_DITHER};
    return s;
  }
};

Recorder& recorder() {
  static Recorder instance;
  return instance;
}

constexpr int kMaxAttribDepth = 16;

}  // namespace

bool GlState::isEnabled(GLenum cap) const {
  return std::binary_search(enabledCaps.begin(), enabledCaps.end(), cap);
}

void reset() { recorder() = Recorder{}; }
void clearCalls() { recorder().calls.clear(); }
const std::vector<Call>& calls() { return recorder().calls; }
const GlState& state() { return recorder().state; }
const std::vector<std::string>& errors() { return recorder().errors; }
void setFaceOpenResult(int result) { recorder().faceOpenResult = result; }
void setFontCreateResult(int result) { recorder().fontCreateResult = result; }

std::vector<Call> callsNamed(std::initializer_list<std::string> names) {
  std::vector<Call> out;
  for (const Call& call : recorder().calls) {
    if (std::find(names.begin(), names.end(), call.name) != names.end()) out.push_back(call);
  }
  return out;
}

std::vector<Call> callsExcept(std::initializer_list<std::string> names) {
  std::vector<Call> out;
  for (const Call& call : recorder().calls) {
    if (std::find(names.begin(), names.end(), call.name) == names.end()) out.push_back(call);
  }
  return out;
}

int countOf(const std::string& name) {
  const auto& all = recorder().calls;
  return static_cast<int>(
      std::count_if(all.begin(), all.end(), [&](const Call& c) { return c.name == name; }));
}

namespace detail {

void record(const char* name, std::vector<double> args, std::string text, InBegin inBegin) {
  Recorder& r = recorder();
  if (r.state.insideBegin && inBegin == InBegin::Forbidden) {
    r.errors.push_back(std::string(name) + " between glBegin and glEnd");
  }
  r.calls.push_back(Call{name, std::move(args), std::move(text)});
}

void record(const char* name, std::initializer_list<double> args, InBegin inBegin) {
  record(name, std::vector<double>(args), std::string(), inBegin);
}

GlState& mutableState() { return recorder().state; }
void addError(const std::string& what) { recorder().errors.push_back(what); }
GLuint& nextListName() { return recorder().nextListName; }
int faceOpenResult() { return recorder().faceOpenResult; }
int fontCreateResult() { return recorder().fontCreateResult; }

int& currentMatrixDepth() {
  GlState& s = recorder().state;
  switch (s.matrixMode) {
    case GL_PROJECTION: return s.projectionDepth;
    case GL_TEXTURE: return s.textureDepth;
    default: return s.modelviewDepth;
  }
}

void pushAttrib(GLbitfield mask) {
  Recorder& r = recorder();
  if (r.state.attribDepth >= kMaxAttribDepth) {
    addError("glPushAttrib: attribute stack overflow");
    return;
  }
  r.attribStack.push_back(SavedAttrib{mask, r.state});
  ++r.state.attribDepth;
}

void popAttrib() {
  Recorder& r = recorder();
  if (r.attribStack.empty()) {
    addError("glPopAttrib: attribute stack underflow");
    return;
  }
  const SavedAttrib saved = r.attribStack.back();
  r.attribStack.pop_back();
  GlState& s = r.state;
  const GlState& old = saved.state;
  if (saved.mask & GL_CURRENT_BIT) {
    s.color = old.color;
    s.normal = old.normal;
  }
  if (saved.mask & GL_ENABLE_BIT) s.enabledCaps = old.enabledCaps;
  if (saved.mask & GL_LIGHTING_BIT) {
    s.front = old.front;
    s.back = old.back;
    s.shadeModel = old.shadeModel;
  }
  if (saved.mask & GL_POLYGON_BIT) {
    s.polygonModeFront = old.polygonModeFront;
    s.polygonModeBack = old.polygonModeBack;
  }
  if (saved.mask & GL_LINE_BIT) s.lineWidth = old.lineWidth;
  if (saved.mask & GL_COLOR_BUFFER_BIT) {
    s.blendSrc = old.blendSrc;
    s.blendDst = old.blendDst;
  }
  // Each group also restores the enable bits it owns.
  auto restoreCap = [&](GLenum cap) {
    auto& caps = s.enabledCaps;
    caps.erase(std::remove(caps.begin(), caps.end(), cap), caps.end());
    if (old.isEnabled(cap)) caps.insert(std::upper_bound(caps.begin(), caps.end(), cap), cap);
  };
  if (saved.mask & GL_LIGHTING_BIT) {
    restoreCap(GL_LIGHTING);
    for (GLenum light = GL_LIGHT0; light <= GL_LIGHT7; ++light) restoreCap(light);
    restoreCap(GL_COLOR_MATERIAL);
  }
  if (saved.mask & GL_POLYGON_BIT) {
    restoreCap(GL_CULL_FACE);
    restoreCap(GL_POLYGON_SMOOTH);
  }
  if (saved.mask & GL_LINE_BIT) restoreCap(GL_LINE_SMOOTH);
  if (saved.mask & GL_COLOR_BUFFER_BIT) restoreCap(GL_BLEND);
  if (saved.mask & GL_DEPTH_BUFFER_BIT) restoreCap(GL_DEPTH_TEST);
  --s.attribDepth;
}

}  // namespace detail
}  // namespace recording_gl
