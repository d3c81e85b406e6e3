// Reads the .rc subset: DIALOG and DIALOGEX templates (STYLE, EXSTYLE,
// CAPTION, FONT; CONTROL and the short control statements with their
// documented default styles) and ICON resources.
#ifndef VORTALINE_TOOLS_RC2CPP_RC_PARSER_H
#define VORTALINE_TOOLS_RC2CPP_RC_PARSER_H

#include "rc_model.h"

#include <string>
#include <vector>

namespace rc {

// `searchPath`: where icon files are looked for, after the .rc file's own
// folder. Throws rc::Error for a fault in the text.
File parse(const std::string& path, const std::string& source, const std::vector<std::string>& searchPath);

}  // namespace rc

#endif
