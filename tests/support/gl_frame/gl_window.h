// A hidden SDL2 window with a double-buffered GL context and a 16-bit depth
// buffer, the way the saver's display is set up, for tests that draw with the
// real GL and look at what came out.
#ifndef VORTALINE_TESTS_GL_FRAME_GL_WINDOW_H
#define VORTALINE_TESTS_GL_FRAME_GL_WINDOW_H

#include <SDL.h>

#include <string>
#include <vector>

#include "frame_pixels.h"

// SDL_Init(SDL_INIT_VIDEO), tried a few times: an X server may turn away a
// connection made right after another one closed. 0 on success, as SDL_Init.
int startSdlVideo();

class GlWindow {
 public:
  GlWindow() = default;
  ~GlWindow() { close(); }
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Starts SDL's video, opens the window and makes its context current;
  // "" on success, else why not (and nothing is left open).
  std::string open(const char* title, int width, int height);
  void close();

  void present();
  // The frame, top row first, RGB.
  std::vector<unsigned char> read(FrameBuffer buffer = FrameBuffer::kBack) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool sdlStarted_ = false;
  int width_ = 0;
  int height_ = 0;
};

#endif
