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
// GLUT's shape functions usable. 1; 0 with a result code.
int setupGLContext(uint32_t flags);
// Finishes the frame (glFinish) and shows it; with waitForRetrace 1 after the
// display's vertical retrace. Where the driver does not wait for it, the kit
// paces frames to the display's refresh rate itself (60 Hz when unknown).
void presentFrame(int waitForRetrace);
// Pacing on (the default) or off, for tests that present many frames.
void setFramePacing(int on);

#endif
