// Where the tests leave their pictures: the screenshots folder of the build.
#ifndef VORTALINE_TESTS_GL_FRAME_SCREENSHOTS_H
#define VORTALINE_TESTS_GL_FRAME_SCREENSHOTS_H

#include <string>

// $VORTALINE_BUILD_DIR/screenshots (./screenshots when the variable is not
// set), created if missing; "" when it cannot be made.
std::string screenshotsDir();

#endif
