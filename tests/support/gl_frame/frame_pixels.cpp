#include "frame_pixels.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

std::vector<unsigned char> readFramePixels(int width, int height, FrameBuffer buffer) {
  if (width <= 0 || height <= 0) return {};
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  std::vector<unsigned char> bottomUp(rowBytes * static_cast<size_t>(height));
  glFinish();
  glReadBuffer(buffer == FrameBuffer::kBack ? GL_BACK : GL_FRONT);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL hands the bottom row first.
  std::vector<unsigned char> topDown(bottomUp.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * rowBytes), rowBytes,
                topDown.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
  return topDown;
}
