// Our own Win32 subset. The system's sources include <windows.h> exactly as
// they would on Windows; on Linux this header and the win32 library stand in.
#ifndef VORTALINE_WINDOWS_H
#define VORTALINE_WINDOWS_H

#include "win32/types.h"
#include "win32/kernel.h"
#include "win32/user.h"
#include "win32/gdi.h"

#endif
