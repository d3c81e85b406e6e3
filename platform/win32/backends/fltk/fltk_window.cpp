#include "fltk_window.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <vector>

#include "../../src/user_input.h"
#include "../../src/window_background.h"
#include "../../src/window_model.h"
#include "../../src/window_surface.h"
#include "fltk_controls.h"
#include "fltk_display.h"
#include "fltk_look.h"

namespace fltkview {
namespace {

void closeWindowCallback(Fl_Widget* widget, void*) {
  // A window manager's close button acts as the close box, when there is one.
  win32::closeBox(static_cast<ModelView*>(widget)->window());
}

int virtualKeyOf(int key) {
  switch (key) {
    case FL_Enter:
    case FL_KP_Enter: return VK_RETURN;
    case FL_Escape: return VK_ESCAPE;
    case FL_Tab: return VK_TAB;
    case FL_BackSpace: return VK_BACK;
    case FL_Delete: return VK_DELETE;
    case FL_Insert: return VK_INSERT;
    case FL_Up: return VK_UP;
    case FL_Down: return VK_DOWN;
    case FL_Left: return VK_LEFT;
    case FL_Right: return VK_RIGHT;
    case FL_Home: return VK_HOME;
    case FL_End: return VK_END;
    case FL_Page_Up: return VK_PRIOR;
    case FL_Page_Down: return VK_NEXT;
    case ' ': return VK_SPACE;
    default: break;
  }
  if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
  if (key >= '0' && key <= '9') return key;
  return 0;
}

}  // namespace

ModelView::ModelView(HWND window) : Fl_Double_Window(0, 0, 1, 1), window_(window) {
  end();
  border(0);
  callback(closeWindowCallback);
  sync();
}

void ModelView::sync() {
  win32::Window* model = win32::findWindow(window_);
  if (model == nullptr) return;
  const RECT& r = model->rect;
  int w = std::max(1, static_cast<int>(r.right - r.left));
  int h = std::max(1, static_cast<int>(r.bottom - r.top));
  if (x() != r.left || y() != r.top || this->w() != w || this->h() != h) resize(r.left, r.top, w, h);
  if (caption_ != model->text) {
    caption_ = model->text;
    copy_label(caption_.c_str());
  }
  bool visible = (model->style & WS_VISIBLE) != 0;
  if (visible && !shown()) {
    show();
    if (GetActiveWindow() == window_) {
      take_focus();
      win32::giveInputFocus(this);
    }
  } else if (!visible && shown()) {
    hide();
  }
  redraw();
}

void ModelView::drawFrame() {
  win32::Window* model = win32::findWindow(window_);
  RECT insets = win32::frameInsets(*model);
  int side = insets.left;
  fillRect(0, 0, w(), h(), GetSysColor(COLOR_BTNFACE));
  if (side >= 2) raisedEdge(0, 0, w(), h());
  if ((model->style & WS_CAPTION) != WS_CAPTION) return;
  // The caption bar: navy when active, grey otherwise, with a bold title.
  bool active = GetActiveWindow() == window_;
  int barX = side;
  int barY = side;
  int barW = w() - 2 * side;
  int barH = win32::kCaptionHeight - 1;
  fillRect(barX, barY, barW, barH, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  fl_font(boldFont(), kFontSize);
  setSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
  fl_draw(caption_.c_str(), barX + 3, barY, barW - 24, barH, FL_ALIGN_LEFT | FL_ALIGN_CLIP, nullptr, 0);
  if ((model->style & WS_SYSMENU) != 0) {
    int bx = barX + barW - 18;
    int by = barY + 2;
    fillRect(bx, by, 16, 14, GetSysColor(COLOR_BTNFACE));
    if (closePressed_) {
      pushedEdge(bx, by, 16, 14);
    } else {
      raisedEdge(bx, by, 16, 14);
    }
    setSysColor(COLOR_BTNTEXT);
    int cx = bx + 4 + (closePressed_ ? 1 : 0);
    int cy = by + 3 + (closePressed_ ? 1 : 0);
    for (int i = 0; i < 2; ++i) {
      fl_line(cx + i, cy, cx + 6 + i, cy + 6);
      fl_line(cx + 6 + i, cy, cx + i, cy + 6);
    }
    if ((model->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0) {
      drawSizeBox(bx - 2 - 16, by, false, (model->style & WS_MAXIMIZEBOX) != 0);
      drawSizeBox(bx - 2 - 32, by, true, (model->style & WS_MINIMIZEBOX) != 0);
    }
  }
}

void ModelView::drawSizeBox(int x, int y, bool minimize, bool enabled) {
  fillRect(x, y, 16, 14, GetSysColor(COLOR_BTNFACE));
  raisedEdge(x, y, 16, 14);
  // A box the style leaves out is drawn disabled, as Win32 does.
  auto glyph = [&](int dx, int dy) {
    if (minimize) {
      fl_rectf(x + 4 + dx, y + 9 + dy, 6, 2);
    } else {
      fl_rect(x + 3 + dx, y + 2 + dy, 9, 8);
      fl_line(x + 3 + dx, y + 3 + dy, x + 11 + dx, y + 3 + dy);
    }
  };
  if (!enabled) {
    setSysColor(COLOR_BTNHIGHLIGHT);
    glyph(1, 1);
    setSysColor(COLOR_GRAYTEXT);
  } else {
    setSysColor(COLOR_BTNTEXT);
  }
  glyph(0, 0);
}

void ModelView::drawSurface(HWND window, int originX, int originY) {
  const win32::Surface* surface = win32::windowSurface(window);
  if (surface == nullptr || surface->width == 0) return;
  std::vector<unsigned char> run;
  for (int row = 0; row < surface->height; ++row) {
    int col = 0;
    while (col < surface->width) {
      std::size_t at = static_cast<std::size_t>(row) * surface->width + col;
      if (surface->drawn[at] == 0) {
        ++col;
        continue;
      }
      int start = col;
      run.clear();
      while (col < surface->width && surface->drawn[static_cast<std::size_t>(row) * surface->width + col] != 0) {
        COLORREF pixel = surface->pixels[static_cast<std::size_t>(row) * surface->width + col];
        run.push_back(GetRValue(pixel));
        run.push_back(GetGValue(pixel));
        run.push_back(GetBValue(pixel));
        ++col;
      }
      fl_draw_image(run.data(), originX + start, originY + row, col - start, 1, 3);
    }
  }
}

void ModelView::drawChildren(HWND parent, int originX, int originY) {
  win32::Window* model = win32::findWindow(parent);
  for (HWND child : model->children) {
    win32::Window* control = win32::findWindow(child);
    if ((control->style & WS_VISIBLE) == 0) continue;
    int x = originX + control->rect.left;
    int y = originY + control->rect.top;
    drawControl(*control, x, y);
    RECT insets = win32::frameInsets(*control);
    drawChildren(child, x + insets.left, y + insets.top);
    drawSurface(child, x + insets.left, y + insets.top);
  }
}

void ModelView::draw() {
  win32::Window* model = win32::findWindow(window_);
  if (model == nullptr) return;
  drawFrame();
  RECT insets = win32::frameInsets(*model);
  win32::Extent client = win32::clientSize(*model);
  fillRect(insets.left, insets.top, client.width, client.height, win32::backgroundColor(window_));
  fl_push_clip(insets.left, insets.top, client.width, client.height);
  drawChildren(window_, insets.left, insets.top);
  drawSurface(window_, insets.left, insets.top);
  fl_pop_clip();
}

bool ModelView::inCaption(int x, int y) const {
  win32::Window* model = win32::findWindow(window_);
  if (model == nullptr || (model->style & WS_CAPTION) != WS_CAPTION) return false;
  RECT insets = win32::frameInsets(*model);
  return y >= insets.left && y < insets.top && x >= insets.left && x < w() - insets.left;
}

bool ModelView::inCloseBox(int x, int y) const {
  win32::Window* model = win32::findWindow(window_);
  if (model == nullptr || (model->style & WS_SYSMENU) == 0 || !inCaption(x, y)) return false;
  RECT insets = win32::frameInsets(*model);
  int bx = w() - insets.left - 18;
  return x >= bx && x < bx + 16;
}

bool ModelView::inMinimizeBox(int x, int y) const {
  win32::Window* model = win32::findWindow(window_);
  if (model == nullptr || (model->style & WS_MINIMIZEBOX) == 0 || (model->style & WS_SYSMENU) == 0 ||
      !inCaption(x, y)) {
    return false;
  }
  RECT insets = win32::frameInsets(*model);
  int bx = w() - insets.left - 18 - 2 - 32;
  return x >= bx && x < bx + 16;
}

int ModelView::keyEvent() {
  int key = Fl::event_key();
  int virtualKey = virtualKeyOf(key);
  const char* text = Fl::event_text();
  char typed = 0;
  if (Fl::event_length() == 1 && static_cast<unsigned char>(text[0]) >= 32 && text[0] != 127) typed = text[0];
  if (virtualKey == 0 && typed == 0) return 1;
  if (typed == 0) typed = win32::characterOfKey(virtualKey);
  if (virtualKey == VK_TAB || virtualKey == VK_ESCAPE || virtualKey == VK_RETURN || virtualKey == VK_BACK) {
    typed = win32::characterOfKey(virtualKey);
  }
  bool control = Fl::event_state(FL_CTRL) != 0;
  // With Ctrl a letter types its control code (Ctrl+C 3), as Windows'
  // keyboard translation gives it; other keys type nothing then.
  if (control) typed = virtualKey >= 'A' && virtualKey <= 'Z' ? static_cast<char>(virtualKey - 'A' + 1) : 0;
  // Keys belong to the active window, as on Win32, whichever FLTK window
  // the toolkit's own focus left them with.
  HWND target = GetActiveWindow() != nullptr ? GetActiveWindow() : window_;
  win32::keyStroke(target, virtualKey, typed, Fl::event_state(FL_SHIFT) != 0, control);
  return 1;
}

int ModelView::handle(int event) {
  win32::Window* model = win32::findWindow(window_);
  if (model == nullptr) return 0;
  RECT insets = win32::frameInsets(*model);
  POINT client{Fl::event_x() - insets.left, Fl::event_y() - insets.top};
  switch (event) {
    case FL_FOCUS:
    case FL_UNFOCUS:
    case FL_ENTER:
    case FL_LEAVE:
    case FL_MOVE:
      return 1;
    case FL_PUSH:
      if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
      if (inMinimizeBox(Fl::event_x(), Fl::event_y())) {
        iconize();
      } else if (inCloseBox(Fl::event_x(), Fl::event_y())) {
        closePressed_ = IsWindowEnabled(window_) != 0;
        redraw();
      } else if (inCaption(Fl::event_x(), Fl::event_y())) {
        dragging_ = true;
        dragX_ = Fl::event_x_root() - x();
        dragY_ = Fl::event_y_root() - y();
        win32::activateWindow(window_);
      } else {
        // FLTK counts the quick clicks after the first; on Win32 every second
        // one is a double click and the next starts over.
        win32::mouseDown(window_, client, (Fl::event_clicks() & 1) != 0);
      }
      take_focus();
      return 1;
    case FL_DRAG:
      if (dragging_) {
        position(Fl::event_x_root() - dragX_, Fl::event_y_root() - dragY_);
        win32::windowMovedTo(window_, x(), y());
      } else if (!closePressed_) {
        win32::mouseMove(window_, client);
      }
      return 1;
    case FL_RELEASE:
      if (dragging_) {
        dragging_ = false;
      } else if (closePressed_) {
        closePressed_ = false;
        redraw();
        if (inCloseBox(Fl::event_x(), Fl::event_y())) win32::closeBox(window_);
      } else {
        win32::mouseUp(window_, client);
      }
      return 1;
    case FL_KEYBOARD:
    case FL_SHORTCUT:
      // Without a window manager FLTK may know no focus window and offer the
      // key as a shortcut only; either way it is this window's key.
      return keyEvent();
    case FL_KEYUP:
      return 1;
    default:
      return Fl_Double_Window::handle(event);
  }
}

}  // namespace fltkview
