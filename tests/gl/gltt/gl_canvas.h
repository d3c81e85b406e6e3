// A GL context for the whole test program, and a pixel-exact canvas on it:
// one GL unit is one pixel, origin at the bottom left.
#ifndef VORTALINE_TESTS_GLTT_GL_CANVAS_H
#define VORTALINE_TESTS_GLTT_GL_CANVAS_H

#include <GL/gl.h>

#include <string>
#include <vector>

struct PixelBox {
  int left = 0, bottom = 0, right = -1, top = -1;  // inclusive; empty when right < left
  bool empty() const { return right < left; }
};

class GlCanvas {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  // Black, with an orthographic pixel projection and the modelview reset.
  static void clear();
  // Reads the back buffer; call after drawing.
  static GlCanvas read();

  bool lit(int x, int y) const;  // any channel above half
  unsigned char red(int x, int y) const { return at(x, y)[0]; }
  unsigned char green(int x, int y) const { return at(x, y)[1]; }
  unsigned char blue(int x, int y) const { return at(x, y)[2]; }
  PixelBox litBox() const;
  int litCount() const;

  // Writes the pixels, top row first, as an RGB PNG. False on failure.
  bool savePng(const std::string& path) const;

 private:
  // Rows are kept top row first, as the picture is stored.
  const unsigned char* at(int x, int y) const { return &rgb_[((kHeight - 1 - y) * kWidth + x) * 3]; }
  std::vector<unsigned char> rgb_;
};

#endif
