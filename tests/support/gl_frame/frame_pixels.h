// The pixels of the current GL context's frame, as a picture is stored:
// top row first, RGB.
#ifndef VORTALINE_TESTS_GL_FRAME_FRAME_PIXELS_H
#define VORTALINE_TESTS_GL_FRAME_FRAME_PIXELS_H

#include <vector>

enum class FrameBuffer { kBack, kFront };

// The width x height pixels from the bottom left of the buffer, once the
// drawing so far has finished.
std::vector<unsigned char> readFramePixels(int width, int height, FrameBuffer buffer = FrameBuffer::kBack);

#endif
