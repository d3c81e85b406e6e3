// Names for the enum and mask arguments of recorded calls, so a failure
// reads glBegin(GL_QUADS) rather than glBegin(7).
#ifndef VORTALINE_RECORDING_GL_ENUM_NAMES_H
#define VORTALINE_RECORDING_GL_ENUM_NAMES_H

#include <cstddef>
#include <string>

namespace recording_gl::detail {

// Whether argument index of the named call is an enum or a mask.
bool isEnumArg(const std::string& call, std::size_t index);
// Its GL name ("GL_QUADS", "GL_COLOR_BUFFER_BIT|GL_DEPTH_BUFFER_BIT"), or
// hex for a value without one.
std::string enumText(const std::string& call, std::size_t index, unsigned long value);

}  // namespace recording_gl::detail

#endif
