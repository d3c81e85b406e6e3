// The one recorder behind the stand-in entry points: the call list, the
// modelled state and its attribute stack.
#ifndef VORTALINE_RECORDING_GL_RECORDER_H
#define VORTALINE_RECORDING_GL_RECORDER_H

#include "recording_gl/recording_gl.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace recording_gl::detail {

// Whether GL accepts the call between glBegin and glEnd.
enum class InBegin { Allowed, Forbidden };

// Appends the call; flags it when it is forbidden inside a begin block.
void record(const char* name, std::initializer_list<double> args,
            InBegin inBegin = InBegin::Forbidden);
void record(const char* name, std::vector<double> args, std::string text,
            InBegin inBegin = InBegin::Forbidden);

GlState& mutableState();
void addError(const std::string& what);

void pushAttrib(GLbitfield mask);
void popAttrib();

// The depth counter of the current matrix mode.
int& currentMatrixDepth();

// The first name the next glGenLists hands out.
GLuint& nextListName();

int faceOpenResult();
int fontCreateResult();

}  // namespace recording_gl::detail

#endif
