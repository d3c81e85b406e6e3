// TrueType text as OpenGL display lists: faces opened through FreeType,
// fonts whose glyphs are filled polygons, one display list per character.
#ifndef VORTALINE_GLTT_H
#define VORTALINE_GLTT_H

class FTEngine;

// A TrueType face. A null engine means the shared default FreeType engine.
class FTFace {
 public:
  explicit FTFace(FTEngine* engine = nullptr);
  ~FTFace();
  FTFace(const FTFace&) = delete;
  FTFace& operator=(const FTFace&) = delete;

  // 1 when the face is open, 0 when the file is missing or not TrueType.
  int open(const char* fileName);
  void close();

  struct Impl;
  Impl* impl() const { return impl_; }

 private:
  FTEngine* engine_;
  Impl* impl_;
};

// Glyphs of one face at one size, drawn as filled polygons.
class GLTTFont {
 public:
  explicit GLTTFont(FTFace* face);
  ~GLTTFont();
  GLTTFont(const GLTTFont&) = delete;
  GLTTFont& operator=(const GLTTFont&) = delete;

  // Point size at 96 dpi; reserves 256 display lists. 1 when ready, else 0.
  int create(int pointSize);

  // Draws the text at the current matrix: the first character's baseline
  // origin at the local origin, in the current colour. Each character's
  // display list is built on its first output. Null or empty draws nothing.
  void output(const char* text);

  // The font's display lists and which of them are built.
  struct Impl;
  Impl* impl() const { return impl_; }

 private:
  FTFace* face_;
  Impl* impl_;
};

#endif
