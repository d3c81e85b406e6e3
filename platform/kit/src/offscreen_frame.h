// The frame of a full-screen mode whose size is not the screen's: the scene
// renders into an off-screen framebuffer of the mode's own size, which
// presenting scales onto the screen with its aspect kept. Needs the OpenGL
// context current.
#ifndef VORTALINE_KIT_SRC_OFFSCREEN_FRAME_H
#define VORTALINE_KIT_SRC_OFFSCREEN_FRAME_H

#include <cstdint>

namespace kit {

// Makes the frame, with the buffers the setupGLContext flags ask for, and
// binds it for drawing and reading. False with kResultNoOffscreenFrame when
// the OpenGL driver has no framebuffer objects or refuses the frame.
bool openOffscreenFrame(int32_t width, int32_t height, uint32_t glFlags);
// Frees it (its context must still be current); nothing when there is none.
void closeOffscreenFrame();
bool offscreenFrameOpen();

// Puts the frame onto the window's back buffer, scaled to fill a screen of
// that size with its aspect kept and black bars beside it, and binds the
// frame again. Leaves every state the scene set as it was.
void showOffscreenFrame(int32_t screenWidth, int32_t screenHeight);

}  // namespace kit

#endif
