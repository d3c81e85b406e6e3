#include "gl_window.h"

int startSdlVideo() {
  constexpr int kAttempts = 5;
  int result = -1;
  for (int attempt = 0; attempt < kAttempts && result != 0; ++attempt) {
    result = SDL_Init(SDL_INIT_VIDEO);
    if (result != 0) SDL_Delay(10);
  }
  return result;
}

std::string GlWindow::open(const char* title, int width, int height) {
  close();
  if (startSdlVideo() != 0) return std::string("SDL_Init: ") + SDL_GetError();
  sdlStarted_ = true;
  // The fixed-function calls the saver makes need the compatibility profile.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    const std::string error = std::string("SDL_CreateWindow: ") + SDL_GetError();
    close();
    return error;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr || SDL_GL_MakeCurrent(window_, context_) != 0) {
    const std::string error = std::string("SDL_GL_CreateContext: ") + SDL_GetError();
    close();
    return error;
  }
  width_ = width;
  height_ = height;
  return "";
}

void GlWindow::close() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
  context_ = nullptr;
  window_ = nullptr;
  sdlStarted_ = false;
  width_ = 0;
  height_ = 0;
}

void GlWindow::present() {
  if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

std::vector<unsigned char> GlWindow::read(FrameBuffer buffer) const {
  if (context_ == nullptr) return {};
  return readFramePixels(width_, height_, buffer);
}
