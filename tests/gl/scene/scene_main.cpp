// Its own main: the window and context must exist before any test draws,
// and the win32 layer's headless backend plays no part here.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>

#include "scene_window.h"

namespace scene_gl_test {

GlWindow& sceneWindow() {
  static GlWindow window;
  return window;
}

}  // namespace scene_gl_test

namespace {

class SceneWindowEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    const std::string error = scene_gl_test::sceneWindow().open("Vortaline", scene_gl_test::kWidth,
                                                                scene_gl_test::kHeight);
    ASSERT_EQ(error, "") << "no GL window for the scene";
    // freeglut draws its solids only once it has been initialised.
    int argc = 1;
    char name[] = "scene_gl_test";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
  }
  void TearDown() override { scene_gl_test::sceneWindow().close(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new SceneWindowEnvironment);
  return RUN_ALL_TESTS();
}
