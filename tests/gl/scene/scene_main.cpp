// Its own main: the window and context must exist before any test draws,
// and the win32 layer's headless backend plays no part here.
#include <gtest/gtest.h>

#include <cstdio>

#include "scene_window.h"

namespace {

class SceneWindowEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    const std::string error = scene_gl_test::openSceneWindow();
    ASSERT_EQ(error, "") << "no GL window for the scene";
  }
  void TearDown() override { scene_gl_test::closeSceneWindow(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new SceneWindowEnvironment);
  return RUN_ALL_TESTS();
}
