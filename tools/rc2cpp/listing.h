// A plain-text listing of a parsed .rc, one line per dialog, control and
// icon: what --list prints, so the parse can be checked without compiling.
#ifndef VORTALINE_TOOLS_RC2CPP_LISTING_H
#define VORTALINE_TOOLS_RC2CPP_LISTING_H

#include "rc_model.h"

#include <string>

namespace rc {

std::string listing(const File& file);

}  // namespace rc

#endif
