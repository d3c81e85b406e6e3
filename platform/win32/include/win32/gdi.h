// GDI32: device contexts, bitmaps, pens, brushes and raster operations.
#ifndef VORTALINE_WIN32_GDI_H
#define VORTALINE_WIN32_GDI_H

#include "win32/types.h"

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

#endif
