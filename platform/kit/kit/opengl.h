// OpenGL on the mode that is set, and presenting frames.
#ifndef VORTALINE_KIT_OPENGL_H
#define VORTALINE_KIT_OPENGL_H

#include <cstdint>

constexpr uint32_t kGLRgb = 0x00;
constexpr uint32_t kGLIndex = 0x01;  // colour-index frames are not served
constexpr uint32_t kGLDoubleBuffer = 0x02;
constexpr uint32_t kGLAccumulation = 0x04;
constexpr uint32_t kGLAlpha = 0x08;
constexpr uint32_t kGLDepth = 0x10;  // a 16-bit depth buffer
constexpr uint32_t kGLStencil = 0x20;

// Makes an OpenGL context current on the frame of the mode that is set, with
// the colour depth of the mode and the buffers the flags ask for, and makes
// GLUT's shape functions usable. The frame is the mode's size; its viewport
// starts as the whole frame. Where it is drawn off screen to be scaled (a
// full-screen mode of another size than the screen's), it is a framebuffer
// object bound for drawing and reading, with the colour, depth and stencil
// buffers asked for (an accumulation buffer only where the frame is the
// window's own); a driver without framebuffer objects gives
// kResultNoOffscreenFrame. 1; 0 with a result code.
int setupGLContext(uint32_t flags);
// Finishes the frame and shows it: a frame drawn off screen is first scaled
// onto the screen (aspect kept, black bars), then OpenGL is finished
// (glFinish) and the buffers swapped; with waitForRetrace 1 after the
// display's vertical retrace. Where the driver does not wait for it, the kit
// paces frames to the display's refresh rate itself (60 Hz when unknown).
// Every OpenGL state the scene set is left as it was.
void presentFrame(int waitForRetrace);
// Pacing on (the default) or off, for tests that present many frames.
void setFramePacing(int on);

#endif
