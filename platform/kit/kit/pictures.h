// Windows BMP pictures and 2D drawing over the OpenGL frame.
#ifndef VORTALINE_KIT_PICTURES_H
#define VORTALINE_KIT_PICTURES_H

#include <cstdint>

#include "framework.h"

struct PaletteEntry {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t unused;
};

// A picture read from a Windows BMP file. surface: width x height pixels of
// bitsPerPixel (8 for palette pictures, else 24 as blue, green, red), top row
// first, rows bytesPerLine apart. palette: 256 entries for pictures of 8 bits
// or fewer when read with the palette, else null. drawPixels: the picture as
// OpenGL draws it (RGBA, bottom row first).
struct LoadedBitmap {
  int32_t width;
  int32_t height;
  int32_t bitsPerPixel;
  int32_t bytesPerLine;
  uint8_t* surface;
  PaletteEntry* palette;
  uint8_t* drawPixels;
};

// 1 when the file exists and is a valid Windows BMP, else 0. The name goes
// through the host path rules (either slash, any case).
int checkBitmapFile(const char* fileName);
// A new picture, with its palette when loadPalette is 1; null with a result
// code (missing file, not a BMP, out of memory).
LoadedBitmap* readBitmapFile(const char* fileName, int loadPalette);
// Frees the picture; null does nothing.
void freeBitmap(LoadedBitmap* bitmap);

constexpr int32_t kWriteReplace = 0;

// Draws over the OpenGL frame in pixels of the mode (origin top left) and
// leaves every OpenGL state as the scene set it. Parts outside the frame are
// clipped. Needs setupGLContext (kResultNoGLContext).
void drawBitmap(DrawContext* context, int32_t x, int32_t y, const LoadedBitmap* bitmap, int32_t writeMode);
// The colour of the following 2D drawing, each part 0 to 255 (clamped).
void setDrawColor(int32_t red, int32_t green, int32_t blue);
// Fills every pixel whose centre lies within the ellipse of these radii
// widened by half a pixel: radius 0 gives one pixel, radius 1 a 3 x 3 block.
// Negative radii draw nothing.
void drawFilledEllipse(int32_t centreX, int32_t centreY, int32_t radiusX, int32_t radiusY);

#endif
