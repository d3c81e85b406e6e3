#include "window_surface.h"

#include "gdi_state.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace win32 {
namespace {

std::unordered_map<HWND, Surface>& surfaces() {
  static std::unordered_map<HWND, Surface> all;
  return all;
}

std::function<void(HWND)>& listener() {
  static std::function<void(HWND)> current;
  return current;
}

}  // namespace

void resizeWindowSurface(HWND window, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  Surface& old = surfaces()[window];
  if (old.width == width && old.height == height) return;
  Surface resized;
  resized.width = width;
  resized.height = height;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  resized.pixels.assign(count, RGB(0, 0, 0));
  resized.drawn.assign(count, 0);
  const int keepWidth = std::min(width, old.width);
  const int keepHeight = std::min(height, old.height);
  for (int y = 0; y < keepHeight; ++y) {
    const std::size_t from = static_cast<std::size_t>(y) * old.width;
    const std::size_t to = static_cast<std::size_t>(y) * width;
    std::copy_n(old.pixels.begin() + from, keepWidth, resized.pixels.begin() + to);
    std::copy_n(old.drawn.begin() + from, keepWidth, resized.drawn.begin() + to);
  }
  old = std::move(resized);
}

void releaseWindowSurface(HWND window) { surfaces().erase(window); }

const Surface* windowSurface(HWND window) { return mutableWindowSurface(window); }

Surface* mutableWindowSurface(HWND window) {
  auto found = surfaces().find(window);
  return found == surfaces().end() ? nullptr : &found->second;
}

void onWindowSurfaceChanged(std::function<void(HWND)> newListener) { listener() = std::move(newListener); }

void notifyWindowSurfaceChanged(HWND window) {
  if (listener()) listener()(window);
}

}  // namespace win32
