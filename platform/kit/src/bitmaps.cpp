#include <SDL.h>
#include <host_path.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "../kit.h"
#include "results.h"

namespace kit {
namespace {

// A readable file of that name, or a result code saying why not.
SDL_Surface* loadBmp(const char* fileName) {
  if (fileName == nullptr) {
    setResult(kResultNullArgument);
    return nullptr;
  }
  if (fileName[0] == '\0') {
    setResult(kResultEmptyString);
    return nullptr;
  }
  std::string path = hostPath(fileName);
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (probe == nullptr) {
    setResult(kResultFileNotFound);
    return nullptr;
  }
  std::fclose(probe);
  SDL_Surface* surface = SDL_LoadBMP(path.c_str());
  if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
    SDL_FreeSurface(surface);
    setResult(kResultBadBitmap);
    return nullptr;
  }
  return surface;
}

// Copies a surface's rows into a new buffer, top row first or last.
uint8_t* copyRows(const SDL_Surface* s, int rowBytes, int bytesPerLine, bool bottomFirst) {
  auto* out = new (std::nothrow) uint8_t[static_cast<size_t>(bytesPerLine) * s->h]();
  if (out == nullptr) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    int to = bottomFirst ? s->h - 1 - y : y;
    std::memcpy(out + static_cast<size_t>(to) * bytesPerLine, static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                rowBytes);
  }
  return out;
}

bool fillPixels(LoadedBitmap* b, SDL_Surface* s, bool indexed) {
  SDL_Surface* kept = indexed ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_BGR24, 0);
  SDL_Surface* drawn = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  bool ok = kept != nullptr && drawn != nullptr;
  if (ok) {
    b->bitsPerPixel = indexed ? 8 : 24;
    int rowBytes = b->width * (indexed ? 1 : 3);
    b->bytesPerLine = (rowBytes + 3) & ~3;  // rows of a DIB end on 4 bytes
    b->surface = copyRows(kept, rowBytes, b->bytesPerLine, false);
    b->drawPixels = copyRows(drawn, b->width * 4, b->width * 4, true);
    ok = b->surface != nullptr && b->drawPixels != nullptr;
  }
  if (ok) {
    // The picture replaces what is below it: no pixel of it is transparent.
    for (size_t i = 3; i < static_cast<size_t>(b->width) * b->height * 4; i += 4) b->drawPixels[i] = 255;
  }
  if (kept != s) SDL_FreeSurface(kept);
  SDL_FreeSurface(drawn);
  return ok;
}

bool fillPalette(LoadedBitmap* b, const SDL_Palette* palette) {
  b->palette = new (std::nothrow) PaletteEntry[256]();
  if (b->palette == nullptr) return false;
  for (int i = 0; i < palette->ncolors && i < 256; ++i) {
    const SDL_Color& c = palette->colors[i];
    b->palette[i] = {c.r, c.g, c.b, 0};
  }
  return true;
}

}  // namespace
}  // namespace kit

int checkBitmapFile(const char* fileName) {
  SDL_Surface* surface = kit::loadBmp(fileName);
  if (surface == nullptr) return 0;
  SDL_FreeSurface(surface);
  return 1;
}

LoadedBitmap* readBitmapFile(const char* fileName, int loadPalette) {
  SDL_Surface* surface = kit::loadBmp(fileName);
  if (surface == nullptr) return nullptr;
  auto* bitmap = new (std::nothrow) LoadedBitmap{surface->w, surface->h, 0, 0, nullptr, nullptr, nullptr};
  const SDL_Palette* palette = surface->format->palette;
  bool indexed = surface->format->BitsPerPixel == 8 && palette != nullptr;
  bool ok = bitmap != nullptr && kit::fillPixels(bitmap, surface, indexed);
  if (ok && indexed && loadPalette == 1) ok = kit::fillPalette(bitmap, palette);
  SDL_FreeSurface(surface);
  if (!ok) {
    freeBitmap(bitmap);
    kit::setResult(kResultOutOfMemory);
    return nullptr;
  }
  return bitmap;
}

void freeBitmap(LoadedBitmap* bitmap) {
  if (bitmap == nullptr) return;
  delete[] bitmap->surface;
  delete[] bitmap->palette;
  delete[] bitmap->drawPixels;
  delete bitmap;
}
