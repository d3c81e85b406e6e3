// Where the parts of a vertical scroll bar lie: the model hit-tests with it
// and the views draw with it, so both agree to the pixel.
#ifndef VORTALINE_WIN32_SCROLL_BAR_LAYOUT_H
#define VORTALINE_WIN32_SCROLL_BAR_LAYOUT_H

namespace win32 {

struct ScrollBarLayout {
  int arrowHeight;  // each arrow box, at top and bottom
  int thumbTop;     // in pixels from the bar's top
  int thumbHeight;  // 0 when the bar is too short for a thumb
  int trackTop;
  int trackBottom;
};

ScrollBarLayout layOutScrollBar(int width, int height, int minPos, int maxPos, int pos);
// The position whose thumb would start at thumbTop.
int scrollPosAt(const ScrollBarLayout& layout, int minPos, int maxPos, int thumbTop);

}  // namespace win32

#endif
