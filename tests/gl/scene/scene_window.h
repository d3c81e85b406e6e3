// A 640 x 480 SDL2 window with a double-buffered GL context and a 16-bit
// depth buffer, the way the saver's display is set up, plus the frame's
// pixels read back and written out as a picture.
#ifndef VORTALINE_TESTS_GL_SCENE_WINDOW_H
#define VORTALINE_TESTS_GL_SCENE_WINDOW_H

#include <string>
#include <vector>

namespace scene_gl_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Opens the window and makes its context current; "" on success, else why not.
std::string openSceneWindow();
void closeSceneWindow();
void presentSceneWindow();

// The back buffer as RGB rows, bottom row first as GL reads it.
std::vector<unsigned char> readBackBuffer();

// Writes the pixels of readBackBuffer as a PNG (through a BMP and
// ImageMagick's convert); "" on success, else why not.
std::string savePng(const std::vector<unsigned char>& rgb, const std::string& pngPath);

}  // namespace scene_gl_test

#endif
