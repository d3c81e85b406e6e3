// MessageBoxA on the display: the 95 look of a message box, drawn in full
// (frame, caption, icon, text, buttons), run modally until answered.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>
#include <vector>

#include "../../src/window_model.h"
#include "fltk_display.h"
#include "fltk_icons.h"
#include "fltk_look.h"
#include "fltk_wait.h"

namespace fltkview {
namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kMargin = 11;

struct Button {
  int answer;
  const char* text;
  char key;  // letter that answers it, 0 for none
};

std::vector<Button> buttonsOf(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK", 0}, {IDCANCEL, "Cancel", 0}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "Abort", 'a'}, {IDRETRY, "Retry", 'r'}, {IDIGNORE, "Ignore", 'i'}};
    case MB_YESNOCANCEL: return {{IDYES, "Yes", 'y'}, {IDNO, "No", 'n'}, {IDCANCEL, "Cancel", 0}};
    case MB_YESNO: return {{IDYES, "Yes", 'y'}, {IDNO, "No", 'n'}};
    case MB_RETRYCANCEL: return {{IDRETRY, "Retry", 'r'}, {IDCANCEL, "Cancel", 0}};
    default: return {{IDOK, "OK", 0}};
  }
}

// Esc and the close box give Cancel where the box has it and OK alone; a
// box without either must be answered with one of its buttons (0: no answer).
int escapeAnswer(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_ABORTRETRYIGNORE: return 0;
    case MB_OK: return IDOK;
    default: return IDCANCEL;
  }
}

class MessageBoxWindow : public Fl_Double_Window {
 public:
  MessageBoxWindow(const char* text, const char* caption, UINT style)
      : Fl_Double_Window(0, 0, 1, 1), text_(text), caption_(caption), style_(style), buttons_(buttonsOf(style)) {
    end();
    border(0);
    copy_label(caption);
    icon_ = iconOf(style);
    focus_ = ((style & MB_DEFBUTTON2) != 0 && buttons_.size() > 1) ? 1 : 0;
    layOut();
  }

  int answer() const { return answer_; }

  // The close box counts as Esc.
  void closeBoxPressed() { key(FL_Escape); }

 protected:
  void draw() override {
    fillRect(0, 0, w(), h(), GetSysColor(COLOR_BTNFACE));
    raisedEdge(0, 0, w(), h());
    fillRect(win32::kDialogFrame, win32::kDialogFrame, w() - 2 * win32::kDialogFrame, win32::kCaptionHeight - 1,
             GetSysColor(COLOR_ACTIVECAPTION));
    fl_font(boldFont(), kFontSize);
    setSysColor(COLOR_CAPTIONTEXT);
    fl_draw(caption_.c_str(), win32::kDialogFrame + 3, win32::kDialogFrame, w() - 30, win32::kCaptionHeight - 1,
            FL_ALIGN_LEFT | FL_ALIGN_CLIP, nullptr, 0);
    int top = win32::kDialogFrame + win32::kCaptionHeight;
    if (icon_ != MessageIcon::NoIcon) drawMessageIcon(icon_, kMargin + win32::kDialogFrame, top + kMargin);
    setSysColor(COLOR_WINDOWTEXT);
    fl_font(dialogFont(), kFontSize);
    fl_draw(text_.c_str(), textX_, textY_, textW_, textH_, FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP,
            nullptr, 0);
    for (std::size_t i = 0; i < buttons_.size(); ++i) drawButton(i);
  }

  int handle(int event) override {
    switch (event) {
      case FL_FOCUS:
      case FL_UNFOCUS:
      case FL_ENTER:
      case FL_LEAVE:
      case FL_MOVE:
      case FL_KEYUP:
        return 1;
      case FL_PUSH:
        pressed_ = buttonAt(Fl::event_x(), Fl::event_y());
        if (pressed_ >= 0) focus_ = pressed_;
        take_focus();
        redraw();
        return 1;
      case FL_RELEASE: {
        int released = buttonAt(Fl::event_x(), Fl::event_y());
        if (pressed_ >= 0 && released == pressed_) answer_ = buttons_[static_cast<std::size_t>(released)].answer;
        pressed_ = -1;
        redraw();
        return 1;
      }
      case FL_KEYBOARD:
      case FL_SHORTCUT:
        key(Fl::event_key());
        return 1;
      default:
        return Fl_Double_Window::handle(event);
    }
  }

 private:
  void layOut() {
    fl_font(dialogFont(), kFontSize);
    int top = win32::kDialogFrame + win32::kCaptionHeight;
    int iconSpace = icon_ != MessageIcon::NoIcon ? 32 + 16 : 0;
    textX_ = win32::kDialogFrame + kMargin + iconSpace;
    // Windows wraps a box's text at about five eighths of the screen's width,
    // so a long paragraph makes a taller box, never one wider than the screen.
    int widest = std::max(100, Fl::w() * 5 / 8 - textX_ - kMargin - win32::kDialogFrame);
    int textW = 0;
    int textH = 0;
    fl_measure(text_.c_str(), textW, textH, 0);
    if (textW > widest) {
      textW = widest;
      textH = 0;
      fl_measure(text_.c_str(), textW, textH, 0);
    }
    textW_ = textW;
    textH_ = textH;
    int contentH = std::max(textH, icon_ != MessageIcon::NoIcon ? 32 : 0);
    textY_ = top + kMargin + (contentH - textH) / 2;
    int buttonsW = static_cast<int>(buttons_.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    int width = std::max(textX_ + textW + kMargin + 6, buttonsW + 2 * kMargin) + win32::kDialogFrame;
    width = std::max(width, 160);
    buttonsY_ = top + kMargin + contentH + 14;
    buttonsX_ = (width - buttonsW) / 2;
    int height = buttonsY_ + kButtonHeight + kMargin + win32::kDialogFrame;
    size(width, height);
  }

  void drawButton(std::size_t i) {
    int x = buttonsX_ + static_cast<int>(i) * (kButtonWidth + kButtonGap);
    int y = buttonsY_;
    bool focused = static_cast<int>(i) == focus_;
    fillRect(x, y, kButtonWidth, kButtonHeight, GetSysColor(COLOR_BTNFACE));
    int bx = x, by = y, bw = kButtonWidth, bh = kButtonHeight;
    if (focused) {
      setColor(RGB(0, 0, 0));
      fl_rect(x, y, kButtonWidth, kButtonHeight);
      bx += 1, by += 1, bw -= 2, bh -= 2;
    }
    bool down = static_cast<int>(i) == pressed_;
    if (down) {
      pushedEdge(bx, by, bw, bh);
    } else {
      raisedEdge(bx, by, bw, bh);
    }
    int shift = down ? 1 : 0;
    drawText(buttons_[i].text, bx + shift, by + shift, bw, bh, FL_ALIGN_CENTER, true, GetSysColor(COLOR_BTNTEXT));
    if (focused) dottedFocus(bx + 3, by + 3, bw - 6, bh - 6);
  }

  int buttonAt(int x, int y) const {
    if (y < buttonsY_ || y >= buttonsY_ + kButtonHeight) return -1;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      int bx = buttonsX_ + static_cast<int>(i) * (kButtonWidth + kButtonGap);
      if (x >= bx && x < bx + kButtonWidth) return static_cast<int>(i);
    }
    return -1;
  }

  void key(int key) {
    int count = static_cast<int>(buttons_.size());
    switch (key) {
      case FL_Enter:
      case FL_KP_Enter:
      case ' ':
        answer_ = buttons_[static_cast<std::size_t>(focus_)].answer;
        return;
      case FL_Escape:
        answer_ = escapeAnswer(style_);
        return;
      case FL_Tab:
      case FL_Right:
        focus_ = (focus_ + 1) % count;
        redraw();
        return;
      case FL_Left:
        focus_ = (focus_ + count - 1) % count;
        redraw();
        return;
      default:
        break;
    }
    for (const Button& button : buttons_) {
      if (button.key != 0 && (key == button.key || key == button.key - 'a' + 'A')) answer_ = button.answer;
    }
  }

  std::string text_;
  std::string caption_;
  UINT style_;
  std::vector<Button> buttons_;
  MessageIcon icon_ = MessageIcon::NoIcon;
  int focus_ = 0;
  int pressed_ = -1;
  int answer_ = 0;
  int textX_ = 0, textY_ = 0, textW_ = 0, textH_ = 0;
  int buttonsX_ = 0, buttonsY_ = 0;
};

void closeAsEscape(Fl_Widget* box, void*) { static_cast<MessageBoxWindow*>(box)->closeBoxPressed(); }

}  // namespace

int showMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
  win32::ensureFltkDisplay();
  MessageBoxWindow box(text, caption, style);
  // Centred on the owner, or on the screen without one.
  int cx = Fl::w() / 2;
  int cy = Fl::h() / 2;
  win32::Window* ownerWindow = win32::findWindow(win32::topLevelOf(owner));
  if (ownerWindow != nullptr && (ownerWindow->style & WS_VISIBLE) != 0) {
    cx = (ownerWindow->rect.left + ownerWindow->rect.right) / 2;
    cy = (ownerWindow->rect.top + ownerWindow->rect.bottom) / 2;
  }
  box.position(std::max(0, cx - box.w() / 2), std::max(0, cy - box.h() / 2));
  box.callback(closeAsEscape);
  box.set_non_modal();
  box.show();
  box.take_focus();
  win32::giveInputFocus(&box);
  while (box.answer() == 0) {
    waitBriefly();
    // Window procedures keep running under the box, as with Win32's own loop.
    MSG message;
    while (box.answer() == 0 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        break;
      }
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  box.hide();
  Fl::flush();
  return box.answer();
}

}  // namespace fltkview
