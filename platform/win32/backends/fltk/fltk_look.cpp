#include "fltk_look.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace fltkview {
namespace {

bool fontsSet = false;

void setFonts() {
  if (fontsSet) return;
  fontsSet = true;
  // FLTK's Xft names start with their style: ' ' plain, 'B' bold.
  Fl::set_font(FL_FREE_FONT, " Liberation Sans");
  Fl::set_font(static_cast<Fl_Font>(FL_FREE_FONT + 1), "BLiberation Sans");
}

void line(int x1, int y1, int x2, int y2, int colorIndex) {
  setSysColor(colorIndex);
  fl_line(x1, y1, x2, y2);
}

}  // namespace

int dialogFont() {
  setFonts();
  return FL_FREE_FONT;
}

int boldFont() {
  setFonts();
  return FL_FREE_FONT + 1;
}

void setColor(COLORREF color) { fl_color(GetRValue(color), GetGValue(color), GetBValue(color)); }

void setSysColor(int index) { setColor(GetSysColor(index)); }

void fillRect(int x, int y, int w, int h, COLORREF color) {
  if (w <= 0 || h <= 0) return;
  setColor(color);
  fl_rectf(x, y, w, h);
}

namespace {

// A two-pixel 3-D edge: each ring lit on its top and left, shaded on its
// bottom and right. Raised and sunken edges differ only in the colours.
void bevel(int x, int y, int w, int h, int outerLit, int outerShade, int innerLit, int innerShade) {
  int r = x + w - 1;
  int b = y + h - 1;
  line(x, y, r - 1, y, outerLit);
  line(x, y, x, b - 1, outerLit);
  line(x, b, r, b, outerShade);
  line(r, y, r, b, outerShade);
  line(x + 1, y + 1, r - 2, y + 1, innerLit);
  line(x + 1, y + 1, x + 1, b - 2, innerLit);
  line(x + 1, b - 1, r - 1, b - 1, innerShade);
  line(r - 1, y + 1, r - 1, b - 1, innerShade);
}

}  // namespace

void raisedEdge(int x, int y, int w, int h) {
  bevel(x, y, w, h, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_BTNSHADOW);
}

void sunkenEdge(int x, int y, int w, int h) {
  bevel(x, y, w, h, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

void pushedEdge(int x, int y, int w, int h) {
  setSysColor(COLOR_3DDKSHADOW);
  fl_rect(x, y, w, h);
  setSysColor(COLOR_BTNSHADOW);
  fl_rect(x + 1, y + 1, w - 2, h - 2);
}

void etchedFrame(int x, int y, int w, int h) {
  setSysColor(COLOR_BTNSHADOW);
  fl_rect(x, y, w - 1, h - 1);
  setSysColor(COLOR_BTNHIGHLIGHT);
  fl_line(x + 1, y + 1, x + w - 3, y + 1);
  fl_line(x + 1, y + 1, x + 1, y + h - 3);
  fl_line(x, y + h - 1, x + w - 1, y + h - 1);
  fl_line(x + w - 1, y, x + w - 1, y + h - 1);
}

void thinSunken(int x, int y, int w, int h) {
  int r = x + w - 1;
  int b = y + h - 1;
  line(x, y, r, y, COLOR_BTNSHADOW);
  line(x, y, x, b, COLOR_BTNSHADOW);
  line(x, b, r, b, COLOR_BTNHIGHLIGHT);
  line(r, y, r, b, COLOR_BTNHIGHLIGHT);
}

void dottedFocus(int x, int y, int w, int h) {
  setColor(RGB(0, 0, 0));
  for (int i = x; i < x + w; i += 2) {
    fl_point(i, y);
    fl_point(i, y + h - 1);
  }
  for (int j = y; j < y + h; j += 2) {
    fl_point(x, j);
    fl_point(x + w - 1, j);
  }
}

void drawText(const char* text, int x, int y, int w, int h, int align, bool enabled, COLORREF color) {
  fl_font(dialogFont(), kFontSize);
  Fl_Align flAlign = static_cast<Fl_Align>(align) | FL_ALIGN_INSIDE | FL_ALIGN_CLIP;
  if (!enabled) {
    setSysColor(COLOR_BTNHIGHLIGHT);
    fl_draw(text, x + 1, y + 1, w, h, flAlign, nullptr, 0);
    setSysColor(COLOR_GRAYTEXT);
  } else {
    setColor(color);
  }
  fl_draw(text, x, y, w, h, flAlign, nullptr, 0);
}

}  // namespace fltkview
