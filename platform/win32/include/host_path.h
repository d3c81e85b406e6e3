// The one door through which the system's files reach the host file system.
// Paths keep Windows rules: '\' and '/' both separate, an existing component
// matches case-insensitively (an exact match first), a new one is created as
// written. On Windows itself this would hand the path back unchanged.
#ifndef VORTALINE_HOST_PATH_H
#define VORTALINE_HOST_PATH_H

#include <string>

std::string hostPath(const char* windowsPath);

#endif
