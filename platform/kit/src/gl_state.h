// What presenting and 2D drawing need from the OpenGL side of the framework.
#ifndef VORTALINE_KIT_SRC_GL_STATE_H
#define VORTALINE_KIT_SRC_GL_STATE_H

namespace kit {

bool glContextReady();
// A new context starts with the retrace wait on and a fresh pacing clock.
void startPresenting();

}  // namespace kit

#endif
