// One FLTK window per top-level model window. It draws the whole window,
// frame and caption included, so it looks the same with or without a window
// manager, and reports the user's mouse and keys back into the model.
#ifndef VORTALINE_WIN32_FLTK_WINDOW_H
#define VORTALINE_WIN32_FLTK_WINDOW_H

#include <FL/Fl_Double_Window.H>

#include <windows.h>

#include <string>

namespace fltkview {

class ModelView : public Fl_Double_Window {
 public:
  explicit ModelView(HWND window);
  HWND window() const { return window_; }
  // Brings place, size, caption and visibility in line with the model.
  void sync();

 protected:
  void draw() override;
  int handle(int event) override;

 private:
  void drawFrame();
  void drawChildren(HWND parent, int originX, int originY);
  void drawSurface(HWND window, int originX, int originY);
  void drawSizeBox(int x, int y, bool minimize, bool enabled);
  bool inCloseBox(int x, int y) const;
  bool inMinimizeBox(int x, int y) const;
  bool inCaption(int x, int y) const;
  int keyEvent();

  HWND window_;
  std::string caption_;
  bool dragging_ = false;
  int dragX_ = 0;
  int dragY_ = 0;
  bool closePressed_ = false;
};

}  // namespace fltkview

#endif
