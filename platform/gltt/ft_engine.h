// The FreeType library that faces are opened with. Most callers never make
// one: a face given no engine uses the shared default.
#ifndef VORTALINE_FT_ENGINE_H
#define VORTALINE_FT_ENGINE_H

struct FT_LibraryRec_;

class FTEngine {
 public:
  FTEngine();
  ~FTEngine();
  FTEngine(const FTEngine&) = delete;
  FTEngine& operator=(const FTEngine&) = delete;

  // False when FreeType could not start; faces then fail to open.
  bool ready() const { return library_ != nullptr; }
  FT_LibraryRec_* library() const { return library_; }

  // The engine shared by every face constructed without one.
  static FTEngine* defaultEngine();

 private:
  FT_LibraryRec_* library_;
};

#endif
