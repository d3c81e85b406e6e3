// The saver's display for these tests: a 640 x 480 window with a GL context,
// open while the tests run.
#ifndef VORTALINE_TESTS_GL_SCENE_WINDOW_H
#define VORTALINE_TESTS_GL_SCENE_WINDOW_H

#include "gl_window.h"

namespace scene_gl_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

GlWindow& sceneWindow();

}  // namespace scene_gl_test

#endif
