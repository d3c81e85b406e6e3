// The graphics kit: mode table, display drivers and their detection, the game
// framework (full-screen mode, main loop, input and focus callbacks), OpenGL
// start and presentation, Windows BMP pictures with 2D drawing over the GL
// frame, a microsecond interval timer, the mouse cursor, result codes and the
// fatal-error box. Built over SDL2 and OpenGL 1.1; nothing of SDL shows here.
//
// Conventions: every operation reports failure through its return value and
// leaves a result code behind (takeResultCode, describeResult); nothing
// throws. Null pointers and unknown numbers give a result, never a crash.
//
// The declarations live in kit/, one concept each; this header gathers them.
#ifndef VORTALINE_KIT_H
#define VORTALINE_KIT_H

#include "kit/results.h"
#include "kit/modes.h"
#include "kit/drivers.h"
#include "kit/framework.h"
#include "kit/input.h"
#include "kit/opengl.h"
#include "kit/pictures.h"
#include "kit/timer.h"

#endif
