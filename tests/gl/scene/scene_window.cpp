#include "scene_window.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace scene_gl_test {

namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

}  // namespace

std::string openSceneWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("SDL_Init: ") + SDL_GetError();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  window = SDL_CreateWindow("Vortaline", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                            SDL_WINDOW_OPENGL);
  if (window == nullptr) return std::string("SDL_CreateWindow: ") + SDL_GetError();
  context = SDL_GL_CreateContext(window);
  if (context == nullptr) return std::string("SDL_GL_CreateContext: ") + SDL_GetError();
  SDL_GL_MakeCurrent(window, context);
  // freeglut draws its solids only once it has been initialised.
  int argc = 1;
  char name[] = "scene_gl_test";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  return "";
}

void closeSceneWindow() {
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (window != nullptr) SDL_DestroyWindow(window);
  context = nullptr;
  window = nullptr;
  SDL_Quit();
}

void presentSceneWindow() { SDL_GL_SwapWindow(window); }

std::vector<unsigned char> readBackBuffer() {
  std::vector<unsigned char> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return rgb;
}

std::string savePng(const std::vector<unsigned char>& rgb, const std::string& pngPath) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return std::string("SDL_CreateRGBSurfaceWithFormat: ") + SDL_GetError();
  const size_t row = static_cast<size_t>(kWidth) * 3;
  for (int y = 0; y < kHeight; ++y) {
    std::memcpy(static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                rgb.data() + static_cast<size_t>(kHeight - 1 - y) * row, row);
  }
  const std::string bmpPath = pngPath + ".bmp";
  const int saved = SDL_SaveBMP(surface, bmpPath.c_str());
  SDL_FreeSurface(surface);
  if (saved != 0) return std::string("SDL_SaveBMP: ") + SDL_GetError();
  const std::string command = "convert '" + bmpPath + "' '" + pngPath + "'";
  const int converted = std::system(command.c_str());
  std::remove(bmpPath.c_str());
  if (converted != 0) return "convert failed: " + command;
  return "";
}

}  // namespace scene_gl_test
