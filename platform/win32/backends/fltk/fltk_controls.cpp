#include "fltk_controls.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "../../src/edit_layout.h"
#include "../../src/scroll_bar_layout.h"
#include "fltk_look.h"

namespace fltkview {
namespace {

using win32::ControlKind;
using win32::Window;

bool enabledOf(const Window& window) { return IsWindowEnabled(window.handle) != 0; }
bool focusedOf(const Window& window) { return GetFocus() == window.handle; }
int widthOf(const Window& w) { return w.rect.right - w.rect.left; }
int heightOf(const Window& w) { return w.rect.bottom - w.rect.top; }

void drawPushButton(const Window& b, int x, int y) {
  int w = widthOf(b);
  int h = heightOf(b);
  fillRect(x, y, w, h, GetSysColor(COLOR_BTNFACE));
  bool isDefault = (b.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON || focusedOf(b);
  int bx = x, by = y, bw = w, bh = h;
  if (isDefault) {
    setColor(RGB(0, 0, 0));
    fl_rect(x, y, w, h);
    bx += 1, by += 1, bw -= 2, bh -= 2;
  }
  int shift = 0;
  if (b.pushed) {
    pushedEdge(bx, by, bw, bh);
    shift = 1;
  } else {
    raisedEdge(bx, by, bw, bh);
  }
  drawText(b.text.c_str(), bx + 2 + shift, by + 2 + shift, bw - 4, bh - 4, FL_ALIGN_CENTER, enabledOf(b),
           GetSysColor(COLOR_BTNTEXT));
  if (focusedOf(b)) dottedFocus(bx + 4, by + 4, bw - 8, bh - 8);
}

void drawCheckMark(int x, int y, bool enabled) {
  setSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  // A 7 x 7 tick inside the 13 x 13 box, three pixels thick.
  for (int i = 0; i < 3; ++i) {
    fl_line(x + 3, y + 5 + i, x + 5, y + 7 + i);
    fl_line(x + 5, y + 7 + i, x + 9, y + 3 + i);
  }
}

void drawCheckBox(const Window& b, int x, int y) {
  int h = heightOf(b);
  int boxY = y + (h - 13) / 2;
  fillRect(x + 2, boxY + 2, 9, 9, GetSysColor(enabledOf(b) && !b.pushed ? COLOR_WINDOW : COLOR_BTNFACE));
  sunkenEdge(x, boxY, 13, 13);
  if (b.check == BST_CHECKED) drawCheckMark(x, boxY, enabledOf(b));
  int textX = x + 17;
  drawText(b.text.c_str(), textX, y, widthOf(b) - 17, h, FL_ALIGN_LEFT, enabledOf(b), GetSysColor(COLOR_BTNTEXT));
  if (focusedOf(b)) {
    fl_font(dialogFont(), kFontSize);
    int textWidth = static_cast<int>(fl_width(b.text.c_str())) + 3;
    dottedFocus(textX - 1, y + (h - 14) / 2, std::min(textWidth, widthOf(b) - 16), 14);
  }
}

void drawRadioButton(const Window& b, int x, int y) {
  int h = heightOf(b);
  int cy = y + (h - 12) / 2;
  setSysColor(enabledOf(b) ? COLOR_WINDOW : COLOR_BTNFACE);
  fl_pie(x + 1, cy + 1, 10, 10, 0, 360);
  // Upper-left half dark, lower-right half light, as the 95 look has it.
  setSysColor(COLOR_BTNSHADOW);
  fl_arc(x, cy, 12, 12, 45, 225);
  setSysColor(COLOR_3DDKSHADOW);
  fl_arc(x + 1, cy + 1, 10, 10, 45, 225);
  setSysColor(COLOR_BTNHIGHLIGHT);
  fl_arc(x, cy, 12, 12, 225, 405);
  setSysColor(COLOR_3DLIGHT);
  fl_arc(x + 1, cy + 1, 10, 10, 225, 405);
  if (b.check == BST_CHECKED) {
    setSysColor(enabledOf(b) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    fl_pie(x + 4, cy + 4, 4, 4, 0, 360);
  }
  drawText(b.text.c_str(), x + 16, y, widthOf(b) - 16, h, FL_ALIGN_LEFT, enabledOf(b), GetSysColor(COLOR_BTNTEXT));
}

void drawGroupBox(const Window& b, int x, int y) {
  etchedFrame(x, y + 6, widthOf(b), heightOf(b) - 6);
  if (b.text.empty()) return;
  fl_font(dialogFont(), kFontSize);
  int textWidth = static_cast<int>(fl_width(b.text.c_str()));
  fillRect(x + 6, y, textWidth + 4, 13, GetSysColor(COLOR_BTNFACE));
  drawText(b.text.c_str(), x + 8, y, textWidth + 2, 13, FL_ALIGN_LEFT, enabledOf(b), GetSysColor(COLOR_BTNTEXT));
}

void drawStatic(const Window& s, int x, int y) {
  int w = widthOf(s);
  int h = heightOf(s);
  int inset = 0;
  if ((s.style & SS_SUNKEN) != 0) {
    thinSunken(x, y, w, h);
    inset = 1;
  }
  int align = FL_ALIGN_TOP_LEFT | FL_ALIGN_WRAP;
  DWORD type = s.style & SS_TYPEMASK;
  if (type == SS_CENTER) align = FL_ALIGN_TOP | FL_ALIGN_WRAP;
  if (type == SS_RIGHT) align = FL_ALIGN_TOP_RIGHT | FL_ALIGN_WRAP;
  if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) align = FL_ALIGN_TOP_LEFT;
  drawText(s.text.c_str(), x + inset, y + inset, w - 2 * inset, h - 2 * inset, align, enabledOf(s),
           GetSysColor(COLOR_WINDOWTEXT));
}

void drawEdit(const Window& e, int x, int y) {
  int w = widthOf(e);
  int h = heightOf(e);
  RECT insets = win32::frameInsets(e);
  bool enabled = enabledOf(e);
  bool focused = focusedOf(e);
  fillRect(x, y, w, h, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  if (insets.left == win32::kClientEdge) sunkenEdge(x, y, w, h);
  int clientX = x + insets.left;
  int textY = y + insets.top;
  int textH = h - insets.top - insets.bottom;
  int lineY = textY + (textH - 13) / 2;
  std::string shown = win32::editShownText(e);
  // Every place comes from the model's layout, so the caret stands where
  // a click puts it.
  int originX = clientX + win32::editPlaceX(e, 0);
  int roomW = w - insets.left - insets.right - 2 * win32::kEditMargin;
  fl_push_clip(clientX + win32::kEditMargin, textY, roomW, textH);
  int fullW = win32::editPlaceX(e, static_cast<int>(shown.size())) - win32::editPlaceX(e, 0) + 4;
  drawText(shown.c_str(), originX, textY, fullW, textH, FL_ALIGN_LEFT, enabled, GetSysColor(COLOR_WINDOWTEXT));
  int start = win32::editSelectionStart(e);
  int end = win32::editSelectionEnd(e);
  // The selection shows in the highlight colours while the field has the
  // focus (always with ES_NOHIDESEL). The text is drawn whole again inside
  // it, so no glyph moves.
  if (start != end && (focused || (e.style & ES_NOHIDESEL) != 0)) {
    int selX = clientX + win32::editPlaceX(e, start);
    int selW = win32::editPlaceX(e, end) - win32::editPlaceX(e, start);
    fillRect(selX, lineY, selW, 13, GetSysColor(COLOR_HIGHLIGHT));
    fl_push_clip(selX, lineY, selW, 13);
    drawText(shown.c_str(), originX, textY, fullW, textH, FL_ALIGN_LEFT, true, GetSysColor(COLOR_HIGHLIGHTTEXT));
    fl_pop_clip();
  }
  fl_pop_clip();
  if (focused && enabled) {
    // The caret may stand on the last column, just inside the margin. It
    // inverts what lies under it, as Win32's does: black on the window
    // colour, the highlight's opposite on the selection's first column.
    int caretX = clientX + win32::editPlaceX(e, e.caret);
    fl_push_clip(clientX, textY, w - insets.left - insets.right, textH);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    bool onSelection = start != end && e.caret == start;
    setColor(onSelection ? RGB(255 - GetRValue(highlight), 255 - GetGValue(highlight), 255 - GetBValue(highlight))
                         : RGB(0, 0, 0));
    fl_line(caretX, lineY, caretX, lineY + 12);
    fl_pop_clip();
  }
}

void drawListBox(const Window& l, int x, int y) {
  int w = widthOf(l);
  int h = heightOf(l);
  RECT insets = win32::frameInsets(l);
  bool enabled = enabledOf(l);
  fillRect(x, y, w, h, GetSysColor(COLOR_WINDOW));
  if (insets.left == win32::kClientEdge) sunkenEdge(x, y, w, h);
  int cx = x + insets.left;
  int cy = y + insets.top;
  int cw = w - insets.left - insets.right;
  int ch = h - insets.top - insets.bottom;
  fl_push_clip(cx, cy, cw, ch);
  for (int line = l.topIndex; line < static_cast<int>(l.items.size()); ++line) {
    int lineY = cy + (line - l.topIndex) * win32::kListItemHeight;
    if (lineY >= cy + ch) break;
    bool selected = line == l.selection;
    if (selected) fillRect(cx, lineY, cw, win32::kListItemHeight, GetSysColor(COLOR_HIGHLIGHT));
    drawText(l.items[static_cast<std::size_t>(line)].c_str(), cx + 2, lineY, cw - 2, win32::kListItemHeight,
             FL_ALIGN_LEFT, enabled, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    if (selected && focusedOf(l)) dottedFocus(cx, lineY, cw, win32::kListItemHeight);
  }
  fl_pop_clip();
  if (win32::listShowsScrollBar(l)) {
    int lines = std::max(1, ch / win32::kListItemHeight);
    int maxTop = std::max(0, static_cast<int>(l.items.size()) - lines);
    drawScrollBar(cx + cw, cy, win32::kScrollBarWidth, ch, 0, maxTop, l.topIndex, enabled && maxTop > 0);
  }
}

void drawArrow(int x, int y, int w, int h, bool up, bool enabled) {
  int cx = x + w / 2;
  int cy = y + h / 2;
  auto draw = [&](int dx, int dy, int colorIndex) {
    setSysColor(colorIndex);
    for (int i = 0; i < 4; ++i) {
      int rowY = up ? cy - 2 + i : cy + 1 - i;
      fl_line(cx - i + dx, rowY + dy, cx + i + dx, rowY + dy);
    }
  };
  if (!enabled) {
    draw(1, 1, COLOR_BTNHIGHLIGHT);
    draw(0, 0, COLOR_GRAYTEXT);
  } else {
    draw(0, 0, COLOR_BTNTEXT);
  }
}

}  // namespace

void drawScrollBar(int x, int y, int w, int h, int minPos, int maxPos, int pos, bool enabled, int pressedPart) {
  win32::ScrollBarLayout layout = win32::layOutScrollBar(w, h, minPos, maxPos, pos);
  // The track is the 95 look's dither of white and button face; the page
  // the mouse holds down darkens to shadow and black.
  int thumbEnd = layout.thumbTop + layout.thumbHeight;
  for (int row = y + layout.trackTop; row < y + layout.trackBottom; ++row) {
    int at = row - y;
    bool pressed = (pressedPart == SB_PAGEUP && at < layout.thumbTop) ||
                   (pressedPart == SB_PAGEDOWN && at >= thumbEnd && layout.thumbHeight > 0);
    for (int col = x; col < x + w; ++col) {
      bool odd = ((row + col) & 1) != 0;
      setSysColor(pressed ? (odd ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW) : (odd ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE));
      fl_point(col, row);
    }
  }
  for (int box = 0; box < 2; ++box) {
    int boxY = box == 0 ? y : y + h - layout.arrowHeight;
    // A held arrow box is flat with its arrow one pixel down and right.
    bool pressed = pressedPart == (box == 0 ? SB_LINEUP : SB_LINEDOWN);
    fillRect(x, boxY, w, layout.arrowHeight, GetSysColor(COLOR_BTNFACE));
    if (pressed) {
      setSysColor(COLOR_BTNSHADOW);
      fl_rect(x, boxY, w, layout.arrowHeight);
    } else {
      raisedEdge(x, boxY, w, layout.arrowHeight);
    }
    int shift = pressed ? 1 : 0;
    drawArrow(x + shift, boxY + shift, w, layout.arrowHeight, box == 0, enabled);
  }
  if (enabled && layout.thumbHeight > 0) {
    fillRect(x, y + layout.thumbTop, w, layout.thumbHeight, GetSysColor(COLOR_BTNFACE));
    raisedEdge(x, y + layout.thumbTop, w, layout.thumbHeight);
  }
}

void drawControl(const Window& control, int x, int y) {
  switch (control.kind) {
    case ControlKind::Button:
      switch (control.style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
          drawCheckBox(control, x, y);
          break;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
          drawRadioButton(control, x, y);
          break;
        case BS_GROUPBOX:
          drawGroupBox(control, x, y);
          break;
        default:
          drawPushButton(control, x, y);
          break;
      }
      break;
    case ControlKind::Static:
      drawStatic(control, x, y);
      break;
    case ControlKind::Edit:
      drawEdit(control, x, y);
      break;
    case ControlKind::ListBox:
      drawListBox(control, x, y);
      break;
    case ControlKind::ScrollBar: {
      int pos = control.scrollPart == SB_THUMBTRACK ? control.trackPos : control.scrollPos;
      drawScrollBar(x, y, widthOf(control), heightOf(control), control.scrollMin, control.scrollMax, pos,
                    enabledOf(control), control.scrollPartHot ? control.scrollPart : -1);
      break;
    }
    default:
      break;
  }
}

}  // namespace fltkview
