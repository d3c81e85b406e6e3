#include "recording_gl/enum_names.h"

#include <GL/gl.h>

#include <cstdio>

namespace recording_gl::detail {
namespace {

enum class Kind { None, Primitive, Cap, Face, PolygonMode, Parameter, MatrixMode, Blend, Mask };

struct Name {
  unsigned long value;
  const char* text;
};

#define NAME(e) {e, #e}
constexpr Name kPrimitives[] = {
    NAME(GL_POINTS),         NAME(GL_LINES),     NAME(GL_LINE_LOOP), NAME(GL_LINE_STRIP),
    NAME(GL_TRIANGLES),      NAME(GL_TRIANGLE_STRIP), NAME(GL_TRIANGLE_FAN), NAME(GL_QUADS),
    NAME(GL_QUAD_STRIP),     NAME(GL_POLYGON),
};
constexpr Name kCaps[] = {
    NAME(GL_LIGHTING),  NAME(GL_DEPTH_TEST), NAME(GL_BLEND),      NAME(GL_CULL_FACE),
    NAME(GL_COLOR_MATERIAL), NAME(GL_DITHER), NAME(GL_NORMALIZE), NAME(GL_TEXTURE_2D),
    NAME(GL_LINE_SMOOTH), NAME(GL_POLYGON_SMOOTH), NAME(GL_LIGHT0), NAME(GL_LIGHT1),
};
constexpr Name kFaces[] = {NAME(GL_FRONT), NAME(GL_BACK), NAME(GL_FRONT_AND_BACK),
                           NAME(GL_LIGHT0), NAME(GL_LIGHT1)};
constexpr Name kPolygonModes[] = {NAME(GL_POINT), NAME(GL_LINE), NAME(GL_FILL)};
constexpr Name kParameters[] = {
    NAME(GL_AMBIENT),   NAME(GL_DIFFUSE),  NAME(GL_SPECULAR),  NAME(GL_POSITION),
    NAME(GL_EMISSION),  NAME(GL_SHININESS), NAME(GL_AMBIENT_AND_DIFFUSE),
    NAME(GL_SPOT_DIRECTION), NAME(GL_SMOOTH), NAME(GL_FLAT), NAME(GL_CURRENT_COLOR),
    NAME(GL_CURRENT_NORMAL), NAME(GL_LINE_WIDTH), NAME(GL_MATRIX_MODE),
    NAME(GL_MODELVIEW_STACK_DEPTH), NAME(GL_PROJECTION_STACK_DEPTH),
    NAME(GL_ATTRIB_STACK_DEPTH), NAME(GL_POLYGON_MODE), NAME(GL_COMPILE),
    NAME(GL_COMPILE_AND_EXECUTE),
};
constexpr Name kMatrixModes[] = {NAME(GL_MODELVIEW), NAME(GL_PROJECTION), NAME(GL_TEXTURE)};
constexpr Name kBlend[] = {
    NAME(GL_ZERO), NAME(GL_ONE), NAME(GL_SRC_ALPHA), NAME(GL_ONE_MINUS_SRC_ALPHA),
    NAME(GL_DST_ALPHA), NAME(GL_ONE_MINUS_DST_ALPHA), NAME(GL_SRC_COLOR), NAME(GL_DST_COLOR),
};
constexpr Name kMaskBits[] = {
    NAME(GL_CURRENT_BIT), NAME(GL_LINE_BIT), NAME(GL_POLYGON_BIT), NAME(GL_LIGHTING_BIT),
    NAME(GL_DEPTH_BUFFER_BIT), NAME(GL_ENABLE_BIT), NAME(GL_COLOR_BUFFER_BIT),
    NAME(GL_TRANSFORM_BIT),
};
#undef NAME

struct Signature {
  const char* call;
  Kind args[2];
};

constexpr Signature kSignatures[] = {
    {"glBegin", {Kind::Primitive, Kind::None}},
    {"glEnable", {Kind::Cap, Kind::None}},
    {"glDisable", {Kind::Cap, Kind::None}},
    {"glIsEnabled", {Kind::Cap, Kind::None}},
    {"glPolygonMode", {Kind::Face, Kind::PolygonMode}},
    {"glPushAttrib", {Kind::Mask, Kind::None}},
    {"glClear", {Kind::Mask, Kind::None}},
    {"glMaterialfv", {Kind::Face, Kind::Parameter}},
    {"glMaterialf", {Kind::Face, Kind::Parameter}},
    {"glLightfv", {Kind::Face, Kind::Parameter}},
    {"glLightf", {Kind::Face, Kind::Parameter}},
    {"glMatrixMode", {Kind::MatrixMode, Kind::None}},
    {"glBlendFunc", {Kind::Blend, Kind::Blend}},
    {"glShadeModel", {Kind::Parameter, Kind::None}},
    {"glGetFloatv", {Kind::Parameter, Kind::None}},
    {"glGetIntegerv", {Kind::Parameter, Kind::None}},
};

Kind kindOf(const std::string& call, std::size_t index) {
  if (index > 1) return Kind::None;
  for (const Signature& s : kSignatures) {
    if (call == s.call) return s.args[index];
  }
  return Kind::None;
}

template <std::size_t N>
const char* lookUp(const Name (&names)[N], unsigned long value) {
  for (const Name& n : names) {
    if (n.value == value) return n.text;
  }
  return nullptr;
}

std::string hex(unsigned long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%lx", value);
  return buffer;
}

std::string maskText(unsigned long value) {
  std::string out;
  unsigned long rest = value;
  for (const Name& bit : kMaskBits) {
    if (value & bit.value) {
      out += (out.empty() ? "" : "|") + std::string(bit.text);
      rest &= ~bit.value;
    }
  }
  if (rest != 0 || out.empty()) out += (out.empty() ? "" : "|") + hex(rest);
  return out;
}

}  // namespace

bool isEnumArg(const std::string& call, std::size_t index) {
  return kindOf(call, index) != Kind::None;
}

std::string enumText(const std::string& call, std::size_t index, unsigned long value) {
  const char* text = nullptr;
  switch (kindOf(call, index)) {
    case Kind::Primitive: text = lookUp(kPrimitives, value); break;
    case Kind::Cap: text = lookUp(kCaps, value); break;
    case Kind::Face: text = lookUp(kFaces, value); break;
    case Kind::PolygonMode: text = lookUp(kPolygonModes, value); break;
    case Kind::Parameter: text = lookUp(kParameters, value); break;
    case Kind::MatrixMode: text = lookUp(kMatrixModes, value); break;
    case Kind::Blend: text = lookUp(kBlend, value); break;
    case Kind::Mask: return maskText(value);
    case Kind::None: break;
  }
  return text ? text : hex(value);
}

}  // namespace recording_gl::detail
