// The saver's scene in saver mode: its set-up once the display mode is set,
// and the two framework handlers that render, present and advance it.
#ifndef VORTALINE_SAVER_SCENE_H
#define VORTALINE_SAVER_SCENE_H

#include <cstdint>

class StarField;
struct FrameworkContext;
struct LoadedBitmap;

// Values of SaverState. The input handlers leave Running by taking the value
// the password flag leads to: PromptShown with a password, ExitRequested without.
enum SaverRunState : std::int32_t { Running = -1, ExitRequested = 0, PromptShown = 1 };

extern std::int32_t SaverState;  // Running at start
// Draw passes since the last rendered frame: -1 right after a render; the
// set-up starts it at speed so that the first pass renders.
extern std::int32_t frameCounter;
extern StarField* starField;          // made by initScene, freed by the start-up's teardown
extern LoadedBitmap* promptPicture;   // only with a password
extern FrameworkContext* frameworkContext;  // from initFramework; the prompt draws into its first field
// GL_LIGHT0 at (4, 5, 5), positional, set while the model-view matrix is the
// identity, so the light stays fixed relative to the eye.
extern const float lightPosition[4];

// The interval timer starts again from zero past this many microseconds,
// far from the 32-bit count's wrap at about 71.6 minutes.
constexpr std::uint32_t kTimerRestartMicros = 500000000u;

// OpenGL, camera and light, the prompt picture, the object set, the star
// field and the label font; every failure ends the process through the
// kit's fatal-error path.
void initScene();
// Once per pass while active: a render every speed+1 passes, the prompt
// while it is shown, and a presented frame on every pass.
void drawFrame();
// Once per pass: one tick after each rendered frame, and the loop's end when
// the run state asks for it.
void onLogicPass();

#endif
