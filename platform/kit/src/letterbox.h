// Where a frame of the mode's size lands on a screen of another size, and
// which pixel of the frame a point of the screen falls on. Pure arithmetic,
// shared by presenting and by the input events.
#ifndef VORTALINE_KIT_SRC_LETTERBOX_H
#define VORTALINE_KIT_SRC_LETTERBOX_H

#include <cstdint>

namespace kit {

// The part of the screen the frame fills, from the screen's top left. The
// rest of the screen is black bars.
struct Letterbox {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};

// The largest rectangle of the frame's aspect that fits the screen, centred
// (an odd pixel left over goes to the bar below or right of it). Equal sizes
// give the whole screen. Sizes below 1 give the whole screen too, unscaled.
Letterbox fitFrame(int32_t frameWidth, int32_t frameHeight, int32_t screenWidth, int32_t screenHeight);

// True when every pixel of the frame becomes a whole square of screen pixels
// (scale 1, 2, 3, ...), which nearest-pixel scaling keeps sharp.
bool scalesByWholePixels(const Letterbox& box, int32_t frameWidth, int32_t frameHeight);

// The frame's pixel under a screen point; points in the bars or off the
// screen go to the nearest edge of the frame.
void screenToFrame(const Letterbox& box, int32_t frameWidth, int32_t frameHeight, int32_t screenX, int32_t screenY,
                   int32_t* frameX, int32_t* frameY);

}  // namespace kit

#endif
