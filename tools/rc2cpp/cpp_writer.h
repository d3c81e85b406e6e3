// Writes the C++ file of a parsed .rc: the tables that resource_table.h
// describes and a static object that registers them before main runs.
#ifndef VORTALINE_TOOLS_RC2CPP_CPP_WRITER_H
#define VORTALINE_TOOLS_RC2CPP_CPP_WRITER_H

#include "rc_model.h"

#include <string>

namespace rc {

// `outputPath` names the generated file in its own #line directives.
std::string writeCpp(const File& file, const std::string& outputPath);

// A style as one C++ expression: defaults | terms, NOT terms masked out.
std::string styleExpression(const Style& style);

// Bytes as a C++ string literal, every byte that is not plain ASCII escaped.
std::string quoted(const std::string& bytes);

}  // namespace rc

#endif
