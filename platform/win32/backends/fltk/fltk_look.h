// The 95/NT look drawn with FLTK: system colours, 3D edges and the dialog font.
#ifndef VORTALINE_WIN32_FLTK_LOOK_H
#define VORTALINE_WIN32_FLTK_LOOK_H

#include <windows.h>

namespace fltkview {

// The dialog font: Liberation Sans (Arial's metrics) at 10 pixels, a 13-pixel
// line like MS Sans Serif 8 on a 96-dpi screen, and narrow enough that the
// templates' texts fit the boxes that were sized for that font.
constexpr int kFontSize = 10;
int dialogFont();
int boldFont();

void setColor(COLORREF color);
void setSysColor(int index);
void fillRect(int x, int y, int w, int h, COLORREF color);
// Two-pixel edges of the 95 look.
void raisedEdge(int x, int y, int w, int h);   // buttons, thumbs, frames
void sunkenEdge(int x, int y, int w, int h);   // edit fields, list boxes, check boxes
void pushedEdge(int x, int y, int w, int h);   // a button held down
void etchedFrame(int x, int y, int w, int h);  // group boxes
void thinSunken(int x, int y, int w, int h);   // SS_SUNKEN statics
void dottedFocus(int x, int y, int w, int h);
// Text in the dialog font; grey with a white shadow when disabled.
void drawText(const char* text, int x, int y, int w, int h, int align, bool enabled, COLORREF color);

}  // namespace fltkview

#endif
