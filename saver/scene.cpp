#include "saver/scene.h"

#include <windows.h>  // Windows' GL header needs it first

#include <GL/gl.h>
#include <GL/glu.h>

#include <new>

#include "platform/gltt/gltt.h"
#include "platform/kit/kit.h"
#include "saver/input.h"
#include "saver/label_font.h"
#include "saver/object_set.h"
#include "saver/prompt_geometry.h"
#include "saver/settings.h"
#include "saver/star_field.h"

std::int32_t SaverState = Running;
std::int32_t frameCounter = -1;
StarField* starField = nullptr;
LoadedBitmap* promptPicture = nullptr;
FrameworkContext* frameworkContext = nullptr;
const float lightPosition[4] = {4.0f, 5.0f, 5.0f, 1.0f};

namespace {

constexpr float kStreakLength = 2.5f;
constexpr float kStarRotationStep = 4.0f;
constexpr float kStarAdvanceStep = 1.0f;
constexpr int kLabelPointSize = 20;

[[noreturn]] void failWithKitText() { exitWithError(describeResult(takeResultCode())); }

}  // namespace

void initScene() {
  if (setupGLContext(kGLRgb | kGLDoubleBuffer | kGLDepth) == 0) failWithKitText();
  glViewport(0, 0, saverSettings.xResolution, saverSettings.yResolution);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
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

  frameCounter = saverSettings.speed;
  if (saverSettings.passwordEnabled == 1) {
    promptPicture =
        readBitmapFile(promptGeometry(saverSettings.xResolution, saverSettings.yResolution).pictureFile, 1);
    if (promptPicture == nullptr) failWithKitText();
  }

  // The first random draws after the seed, in this order.
  objectSet.reset();
  objectSet.initColors();
  // The frame loop relies on the field being there; without the memory for
  // it the saver ends with the kit's own words for that.
  starField = new (std::nothrow) StarField(saverSettings.starCount, kStreakLength);
  if (starField == nullptr) exitWithError(describeResult(kResultOutOfMemory));

  // From the Windows directory into its fonts folder, for the rest of the run.
  SetCurrentDirectoryA("fonts");
  if (labelFace.open("Arial.ttf") == 0) exitWithError("Cant open arial.ttf");
  labelFont = new (std::nothrow) GLTTFont(&labelFace);
  if (labelFont == nullptr || labelFont->create(kLabelPointSize) == 0) exitWithError("Cant make font");
  hideMouseCursor();
}

void drawFrame() {
  frameCounter = frameCounter + 1;
  if (frameCounter >= saverSettings.speed) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    gluLookAt(0, 0, 4, 0, 0, 0, 0, 1, 0);
    starField->draw();
    objectSet.draw();
    glFlush();
    frameCounter = -1;
  }
  if (readIntervalTimer() > kTimerRestartMicros) {
    stopIntervalTimer();
    startIntervalTimer();
  }
  if (SaverState == PromptShown) drawPasswordPrompt(frameworkContext);
  presentFrame(1);
}

void onLogicPass() {
  if (frameCounter == -1) {
    if (saverSettings.rotateStars == 1) starField->rotate(kStarRotationStep);
    starField->advance(kStarAdvanceStep);
    objectSet.update();
  }
  if (SaverState == ExitRequested) requestLoopExit();
}
