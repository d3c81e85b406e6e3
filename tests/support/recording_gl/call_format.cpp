// Comparing and printing calls and states, so a failed expectation shows
// readable calls: enums by name, floats with the digits that tell them apart.
#include "recording_gl/recording_gl.h"

#include "recording_gl/enum_names.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace recording_gl {
namespace {

// The shortest digits that give the value back: as a float (marked f) when
// the value is one, so 0.2f and 0.2 never print alike.
std::string formatNumber(double value) {
  char buffer[40];
  const float asFloat = static_cast<float>(value);
  if (static_cast<double>(asFloat) == value) {
    if (value == std::floor(value) && std::fabs(value) < 1e9) {
      std::snprintf(buffer, sizeof buffer, "%.0f", value);
      return buffer;
    }
    for (int digits = 1; digits <= 9; ++digits) {
      std::snprintf(buffer, sizeof buffer, "%.*gf", digits, value);
      if (std::strtof(buffer, nullptr) == asFloat) break;
    }
    return buffer;
  }
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  return buffer;
}

std::string formatArg(const std::string& name, std::size_t index, double value) {
  if (detail::isEnumArg(name, index) && value >= 0 && value == std::floor(value)) {
    return detail::enumText(name, index, static_cast<unsigned long>(value));
  }
  return formatNumber(value);
}

template <std::size_t N>
void printArray(std::ostream& out, const char* label, const std::array<float, N>& values) {
  out << label << "(";
  for (std::size_t i = 0; i < N; ++i) out << (i ? ", " : "") << formatNumber(values[i]);
  out << ")";
}

void printMaterial(std::ostream& out, const char* label, const Material& m) {
  out << label << "{";
  printArray(out, "ambient", m.ambient);
  printArray(out, " diffuse", m.diffuse);
  printArray(out, " specular", m.specular);
  printArray(out, " emission", m.emission);
  out << " shininess " << formatNumber(m.shininess) << "}";
}

}  // namespace

bool operator==(const Call& a, const Call& b) {
  return a.name == b.name && a.args == b.args && a.text == b.text;
}

std::ostream& operator<<(std::ostream& out, const Call& call) {
  out << call.name << "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    out << (i ? ", " : "") << formatArg(call.name, i, call.args[i]);
  }
  if (!call.text.empty()) out << (call.args.empty() ? "" : ", ") << '"' << call.text << '"';
  return out << ")";
}

void PrintTo(const Call& call, std::ostream* out) { *out << call; }

bool Material::operator==(const Material& o) const {
  return ambient == o.ambient && diffuse == o.diffuse && specular == o.specular &&
         emission == o.emission && shininess == o.shininess;
}

bool GlState::operator==(const GlState& o) const {
  return enabledCaps == o.enabledCaps && matrixMode == o.matrixMode &&
         modelviewDepth == o.modelviewDepth && projectionDepth == o.projectionDepth &&
         textureDepth == o.textureDepth && attribDepth == o.attribDepth &&
         polygonModeFront == o.polygonModeFront && polygonModeBack == o.polygonModeBack &&
         color == o.color && normal == o.normal && front == o.front && back == o.back &&
         blendSrc == o.blendSrc && blendDst == o.blendDst && shadeModel == o.shadeModel &&
         lineWidth == o.lineWidth && insideBegin == o.insideBegin;
}

void PrintTo(const GlState& s, std::ostream* out) {
  std::ostream& o = *out;
  o << "{caps";
  for (GLenum cap : s.enabledCaps) o << " 0x" << std::hex << cap << std::dec;
  o << "; matrix mode 0x" << std::hex << s.matrixMode << std::dec << " depths " << s.modelviewDepth
    << "/" << s.projectionDepth << "/" << s.textureDepth << "; attrib depth " << s.attribDepth
    << "; polygon 0x" << std::hex << s.polygonModeFront << "/0x" << s.polygonModeBack << std::dec
    << "; ";
  printArray(o, "color", s.color);
  printArray(o, " normal", s.normal);
  printMaterial(o, " front", s.front);
  printMaterial(o, " back", s.back);
  o << " blend 0x" << std::hex << s.blendSrc << "/0x" << s.blendDst << " shade 0x" << s.shadeModel
    << std::dec << " line width " << formatNumber(s.lineWidth)
    << (s.insideBegin ? " inside glBegin" : "") << "}";
}

testing::AssertionResult sameCalls(const std::vector<Call>& actual,
                                   const std::vector<Call>& expected) {
  std::size_t first = 0;
  while (first < actual.size() && first < expected.size() && actual[first] == expected[first]) {
    ++first;
  }
  if (first == actual.size() && first == expected.size()) return testing::AssertionSuccess();
  std::ostringstream why;
  why << "calls differ at #" << first << ": ";
  if (first < actual.size()) why << "got " << actual[first]; else why << "got nothing more";
  why << ", expected ";
  if (first < expected.size()) why << expected[first]; else why << "nothing more";
  why << "\n  got (" << actual.size() << "):";
  for (std::size_t i = 0; i < actual.size(); ++i) {
    why << "\n    " << (i == first ? "> " : "  ") << actual[i];
  }
  why << "\n  expected (" << expected.size() << "):";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    why << "\n    " << (i == first ? "> " : "  ") << expected[i];
  }
  return testing::AssertionFailure() << why.str();
}

}  // namespace recording_gl
