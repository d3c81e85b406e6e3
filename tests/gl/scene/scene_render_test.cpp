// The default scene drawn by the real GL: the star streaks, the grey emitter
// and the lit cubes flying towards the viewer, rendered tick by tick in the
// saver's order of work and kept as build/screenshots/scene.png.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>
#include <vector>

#include "png_writer.h"
#include "saver/object_set.h"
#include "saver/random.h"
#include "saver/settings.h"
#include "saver/star_field.h"
#include "scene_window.h"
#include "screenshots.h"

namespace {

using scene_gl_test::kHeight;
using scene_gl_test::kWidth;

// The state the saver's scene set-up leaves: camera frustum, one positional
// light fixed to the eye, depth test and smooth shading.
void setUpSceneState() {
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  const GLfloat lightPosition[4] = {4.0f, 5.0f, 5.0f, 1.0f};
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
  glEnable(GL_LIGHT0);
  if (saverSettings.transparency == 1) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -1, 1, 1, 40);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void renderFrame(const StarField& stars) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  gluLookAt(0, 0, 4, 0, 0, 0, 0, 1, 0);
  stars.draw();
  objectSet.draw();
  glFlush();
}

// After each rendered frame, in the next logic pass.
void advanceScene(StarField& stars) {
  if (saverSettings.rotateStars == 1) stars.rotate(4.0f);
  stars.advance(1.0f);
  objectSet.update();
}

struct PixelCounts {
  int background = 0;
  int grey = 0;      // streaks and the emitter: red, green and blue alike
  int coloured = 0;  // lit cube faces
  int distinctColoured = 0;
};

PixelCounts countPixels(const std::vector<unsigned char>& rgb) {
  PixelCounts counts;
  std::vector<bool> seen(1 << 15, false);
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
    const int r = rgb[i], g = rgb[i + 1], b = rgb[i + 2];
    const int high = std::max(r, std::max(g, b));
    const int low = std::min(r, std::min(g, b));
    if (high == 0) {
      ++counts.background;
    } else if (high - low <= 8) {
      ++counts.grey;
    } else if (high - low >= 40) {
      ++counts.coloured;
      const int key = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
      if (!seen[key]) {
        seen[key] = true;
        ++counts.distinctColoured;
      }
    }
  }
  return counts;
}

TEST(DefaultScene, ShowsStreaksTheGreyEmitterAndLitCubes) {
  saverSettings.setDefaults();
  seedRandom(20261221u);
  setUpSceneState();
  objectSet.reset();
  objectSet.initColors();
  StarField stars(saverSettings.starCount, 2.5f);

  // A few hundred ticks, then on to a tick with a good stream in flight.
  int tick = 0;
  for (; tick < 300; ++tick) {
    renderFrame(stars);
    scene_gl_test::sceneWindow().present();
    advanceScene(stars);
  }
  while (objectSet.endLive - objectSet.firstLive < 30 && tick < 1000) {
    renderFrame(stars);
    scene_gl_test::sceneWindow().present();
    advanceScene(stars);
    ++tick;
  }
  ASSERT_GE(objectSet.endLive - objectSet.firstLive, 30) << "no wave in flight after " << tick << " ticks";

  renderFrame(stars);
  const std::vector<unsigned char> frame = scene_gl_test::sceneWindow().read();
  scene_gl_test::sceneWindow().present();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::string path = screenshotsDir() + "/scene.png";
  EXPECT_TRUE(savePng(path, kWidth, kHeight, frame)) << path;

  const PixelCounts counts = countPixels(frame);
  EXPECT_GT(counts.grey, 100) << "streaks and emitter";
  EXPECT_GT(counts.coloured, 2000) << "cube faces";
  EXPECT_GT(counts.distinctColoured, 20) << "cube faces lit from one side shade differently";
  EXPECT_GT(counts.background, kWidth * kHeight / 2) << "mostly the black of space";
  RecordProperty("screenshot", path);
}

}  // namespace
