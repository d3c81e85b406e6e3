// What GDI has drawn or blitted into a window: its pixels live here, in
// memory, and the backends show them over the window's own painting.
#ifndef VORTALINE_WIN32_WINDOW_SURFACE_H
#define VORTALINE_WIN32_WINDOW_SURFACE_H

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace win32 {

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;    // row-major from the top-left, 0x00BBGGRR
  std::vector<std::uint8_t> drawn;  // 1 where GDI wrote; elsewhere the window shows through
};

// The window model calls these: on creation (client size), on resize (kept
// pixels are those still inside) and on destruction.
void resizeWindowSurface(HWND window, int width, int height);
void releaseWindowSurface(HWND window);

// Null for a window that has no surface.
const Surface* windowSurface(HWND window);

// Called after every GDI operation that changed a window's surface, so a
// view can repaint it. One listener; the active backend installs it.
void onWindowSurfaceChanged(std::function<void(HWND)> listener);

}  // namespace win32

#endif
