#include "fltk_icons.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "fltk_look.h"

namespace fltkview {
namespace {

void disc(int x, int y, int size, COLORREF fill, COLORREF outline) {
  setColor(RGB(128, 128, 128));
  fl_pie(x + 3, y + 3, size, size, 0, 360);  // shadow
  setColor(fill);
  fl_pie(x, y, size, size, 0, 360);
  setColor(outline);
  fl_arc(x, y, size, size, 0, 360);
}

void glyph(const char* text, int x, int y, int size, COLORREF color) {
  setColor(color);
  fl_font(FL_TIMES_BOLD, 24);
  fl_draw(text, x, y, size, size, FL_ALIGN_CENTER, nullptr, 0);
}

}  // namespace

MessageIcon iconOf(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return MessageIcon::Error;
    case MB_ICONEXCLAMATION: return MessageIcon::Warning;
    case MB_ICONASTERISK: return MessageIcon::Information;
    case MB_ICONQUESTION: return MessageIcon::Question;
    default: return MessageIcon::NoIcon;
  }
}

void drawMessageIcon(MessageIcon icon, int x, int y) {
  switch (icon) {
    case MessageIcon::Error: {
      disc(x, y, 29, RGB(255, 0, 0), RGB(128, 0, 0));
      setColor(RGB(255, 255, 255));
      for (int i = -1; i <= 1; ++i) {
        fl_line(x + 9 + i, y + 9, x + 19 + i, y + 19);
        fl_line(x + 19 + i, y + 9, x + 9 + i, y + 19);
      }
      break;
    }
    case MessageIcon::Warning: {
      setColor(RGB(255, 255, 0));
      fl_polygon(x + 15, y + 1, x + 30, y + 29, x + 1, y + 29);
      setColor(RGB(0, 0, 0));
      fl_loop(x + 15, y + 1, x + 30, y + 29, x + 1, y + 29);
      fl_rectf(x + 14, y + 9, 3, 12);
      fl_rectf(x + 14, y + 23, 3, 3);
      break;
    }
    case MessageIcon::Information:
      disc(x, y, 29, RGB(255, 255, 255), RGB(0, 0, 0));
      glyph("i", x, y, 29, RGB(0, 0, 255));
      break;
    case MessageIcon::Question:
      disc(x, y, 29, RGB(255, 255, 255), RGB(0, 0, 0));
      glyph("?", x, y, 29, RGB(0, 0, 255));
      break;
    case MessageIcon::NoIcon:
      break;
  }
}

}  // namespace fltkview
