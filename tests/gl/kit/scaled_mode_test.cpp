// A mode of another size than the screen's, entered full screen as the saver
// enters its default: 640 x 480 at 16 bits on the test display (1280 x 1024,
// which lists no 640 x 480 mode). The display keeps its own mode; the frame
// is drawn at 640 x 480 and shown doubled between black bars 32 rows high.
#include <SDL.h>
#include <gtest/gtest.h>
#include <kit.h>
#include <temp_dir.h>

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <GL/freeglut.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "kit_display.h"
#include "png_writer.h"
#include "screenshots.h"

namespace {

using bmp_file::Rgb;

class ScaledMode : public KitDisplay {
 protected:
  ScaledMode() {
    wantedWidth = 640;
    wantedHeight = 480;
    wantedBits = 16;
  }
  void SetUp() override {
    KitDisplay::SetUp();
    ASSERT_EQ(screenWidth, 1280) << "the test display is 1280 x 1024";
    ASSERT_EQ(screenHeight, 1024);
  }
  LoadedBitmap* load(const std::string& bytes) {
    dir.write("picture.bmp", bytes);
    LoadedBitmap* b = readBitmapFile(dir.file("picture.bmp").c_str(), 1);
    EXPECT_NE(b, nullptr) << describeResult(takeResultCode());
    return b;
  }
  TempDir dir;
};

// Every pixel of the mode tells where it is, and neighbours always differ.
Rgb patternAt(int x, int y) {
  return Rgb{static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(y & 0xFF),
             static_cast<uint8_t>((x >> 8) * 64 + (y >> 8) * 128 + ((x + y) & 1) * 32)};
}

constexpr Pixel kBlack = {0, 0, 0};

TEST_F(ScaledMode, TheDisplayKeepsItsOwnModeAndTheFrameIsTheModes) {
  SDL_DisplayMode now;
  ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &now), 0);
  EXPECT_EQ(now.w, screenWidth);
  EXPECT_EQ(now.h, screenHeight);
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, screenWidth);
  EXPECT_EQ(h, screenHeight);
  EXPECT_EQ(context->drawContext->width, 640);
  EXPECT_EQ(context->drawContext->height, 480);
  EXPECT_EQ(context->drawContext->bitsPerPixel, 16);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 640, 480}));
  GLint offscreen = 0, depthBits = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &offscreen);
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  EXPECT_NE(offscreen, 0);
  EXPECT_GE(depthBits, 16);
}

TEST_F(ScaledMode, AKnownPatternFillsTheScreenDoubledBetweenBlackBars) {
  LoadedBitmap* picture = load(bmp_file::truecolor24(640, 480, patternAt));
  ASSERT_NE(picture, nullptr);
  clearFrame(0.5f, 0.5f, 0.5f);
  drawBitmap(context->drawContext, 0, 0, picture, kWriteReplace);
  presentFrame(1);
  std::vector<uint8_t> screen = screenFrame(screenWidth, screenHeight);
  ASSERT_FALSE(screen.empty()) << "the X screen could not be read";
  int wrong = 0;
  for (int y = 0; y < screenHeight && wrong < 10; ++y) {
    for (int x = 0; x < screenWidth && wrong < 10; ++x) {
      Pixel want = kBlack;
      if (y >= 32 && y < 992) {
        Rgb c = patternAt(x / 2, (y - 32) / 2);
        want = {c.r, c.g, c.b};
      }
      Pixel got = pixelOf(screen, screenWidth, x, y);
      if (!(got == want)) {
        ++wrong;
        ADD_FAILURE() << "screen pixel " << x << ", " << y << " is " << got << ", not " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  freeBitmap(picture);
}

TEST_F(ScaledMode, TheDepthBufferSortsTheScenesSurfaces) {
  clearFrame(0, 0, 0);
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  auto square = [](float z, float r, float g, float b) {
    glColor3f(r, g, b);
    glBegin(GL_QUADS);
    glVertex3f(-0.5f, -0.5f, z);
    glVertex3f(0.5f, -0.5f, z);
    glVertex3f(0.5f, 0.5f, z);
    glVertex3f(-0.5f, 0.5f, z);
    glEnd();
  };
  square(-0.5f, 1, 0, 0);  // nearer, drawn first
  square(0.5f, 0, 0, 1);   // farther, hidden behind it
  glDisable(GL_DEPTH_TEST);
  EXPECT_EQ(backPixel(320, 240), (Pixel{255, 0, 0}));
}

// What the password prompt draws, at the places the saver computes for
// 640 x 480, lands there in the frame and at twice that on the screen.
TEST_F(ScaledMode, ThePromptPictureAndItsDotsLandOnPixelsOfTheMode) {
  const std::vector<Rgb> palette = {{40, 40, 60}, {255, 255, 255}};
  LoadedBitmap* picture = load(bmp_file::indexed8(184, 36, palette, [](int x, int y) -> uint8_t {
    return (x < 2 || y < 2 || x >= 182 || y >= 34) ? 0 : 1;
  }));
  ASSERT_NE(picture, nullptr);
  clearFrame(0, 0, 0.3f);
  drawBitmap(context->drawContext, 228, 222, picture, kWriteReplace);
  setDrawColor(0, 0, 0);
  drawFilledEllipse(236, 241, 1, 1);
  EXPECT_EQ(backPixel(228, 222), (Pixel{40, 40, 60}));
  EXPECT_EQ(backPixel(227, 222), (Pixel{0, 0, 76}));
  EXPECT_EQ(backPixel(236, 241), kBlack);
  EXPECT_EQ(backPixel(238, 241), (Pixel{255, 255, 255}));
  presentFrame(1);
  std::vector<uint8_t> screen = screenFrame(screenWidth, screenHeight);
  ASSERT_FALSE(screen.empty());
  auto onScreen = [&](int x, int y) { return pixelOf(screen, screenWidth, 2 * x, 32 + 2 * y); };
  EXPECT_EQ(onScreen(228, 222), (Pixel{40, 40, 60}));
  EXPECT_EQ(pixelOf(screen, screenWidth, 2 * 228 + 1, 32 + 2 * 222 + 1), (Pixel{40, 40, 60}));
  EXPECT_EQ(onScreen(227, 222), (Pixel{0, 0, 76}));
  EXPECT_EQ(onScreen(236, 241), kBlack);
  EXPECT_EQ(onScreen(238, 241), (Pixel{255, 255, 255}));
  freeBitmap(picture);
}

// Presenting draws outside the frame, but the scene's clear colour, scissor
// and write mask stay as it set them for its next frame.
TEST_F(ScaledMode, PresentingLeavesTheScenesStateAsItWas) {
  glClearColor(0.25f, 0.5f, 0.75f, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(10, 20, 30, 40);
  glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
  presentFrame(1);
  GLfloat clear[4];
  GLint box[4];
  GLboolean mask[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glGetIntegerv(GL_SCISSOR_BOX, box);
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  EXPECT_EQ(std::vector<GLfloat>(clear, clear + 4), (std::vector<GLfloat>{0.25f, 0.5f, 0.75f, 0}));
  EXPECT_EQ(std::vector<GLint>(box, box + 4), (std::vector<GLint>{10, 20, 30, 40}));
  EXPECT_EQ(std::vector<GLboolean>(mask, mask + 4), (std::vector<GLboolean>{GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE}));
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  GLint offscreen = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &offscreen);
  EXPECT_NE(offscreen, 0) << "the next frame must go off screen again";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The saver's default mode as a person sees it on a larger screen: a lit
// scene, the prompt picture and a row of dots, scaled between the bars.
TEST_F(ScaledMode, AScaledFrameIsSavedAsTheScreenShowsIt) {
  const std::vector<Rgb> palette = {{40, 40, 60}, {200, 200, 210}, {255, 255, 255}, {90, 90, 160}};
  LoadedBitmap* picture = load(bmp_file::indexed8(184, 36, palette, [](int x, int y) -> uint8_t {
    if (x < 2 || y < 2 || x >= 182 || y >= 34) return 0;
    if (y < 9) return 3;
    if (x >= 4 && x < 180 && y >= 14 && y < 28) return 2;
    return 1;
  }));
  ASSERT_NE(picture, nullptr);
  glViewport(0, 0, 640, 480);
  glClearColor(0.02f, 0.02f, 0.12f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  const GLfloat light[4] = {4, 5, 5, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, light);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -1, 1, 1, 40);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0, 0, 4, 0, 0, 0, 0, 1, 0);
  glTranslatef(-1.6f, 1.2f, 0);
  glColor3f(0.9f, 0.3f, 0.2f);
  glutSolidSphere(0.6, 24, 24);
  glTranslatef(3.2f, -2.4f, 0);
  glRotatef(40, 1, 1, 0);
  glColor3f(0.2f, 0.7f, 0.9f);
  glutSolidTorus(0.15, 0.5, 16, 24);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  drawBitmap(context->drawContext, 228, 222, picture, kWriteReplace);
  setDrawColor(0, 0, 0);
  for (int k = 0; k < 9; ++k) drawFilledEllipse(236 + 4 * k, 241, 1, 1);
  presentFrame(1);
  std::vector<uint8_t> screen = screenFrame(screenWidth, screenHeight);
  ASSERT_FALSE(screen.empty());
  const std::string folder = screenshotsDir();
  EXPECT_TRUE(savePng(folder + "/kit_fullscreen_scaled.png", screenWidth, screenHeight, screen)) << folder;
  EXPECT_EQ(pixelOf(screen, screenWidth, 640, 10), kBlack);
  EXPECT_EQ(pixelOf(screen, screenWidth, 640, 1013), kBlack);
  EXPECT_EQ(pixelOf(screen, screenWidth, 2 * 236, 32 + 2 * 241), kBlack);
  EXPECT_EQ(pixelOf(screen, screenWidth, 2 * 228, 32 + 2 * 222), (Pixel{40, 40, 60}));
  freeBitmap(picture);
}

// --------------------------------------------------- other modes' geometry

struct ModeOnScreen {
  const char* what;
  int width, height, bits;
  int left, top, boxWidth, boxHeight;  // where the frame lands on the 1280 x 1024 screen
};

void PrintTo(const ModeOnScreen& m, std::ostream* os) { *os << m.what; }

class ModeGeometry : public KitDisplay, public testing::WithParamInterface<ModeOnScreen> {
 protected:
  ModeGeometry() {
    wantedWidth = GetParam().width;
    wantedHeight = GetParam().height;
    wantedBits = GetParam().bits;
  }
};

// The frame filled with one colour shows as a rectangle of it exactly where
// the letterbox puts it, black around it, whatever the scale.
TEST_P(ModeGeometry, TheFrameFillsItsPlaceAndTheRestIsBlack) {
  const ModeOnScreen& m = GetParam();
  ASSERT_EQ(screenWidth, 1280);
  ASSERT_EQ(screenHeight, 1024);
  clearFrame(1, 1, 0);
  presentFrame(1);
  std::vector<uint8_t> screen = screenFrame(screenWidth, screenHeight);
  ASSERT_FALSE(screen.empty());
  const Pixel yellow = {255, 255, 0};
  int wrong = 0;
  for (int y = 0; y < screenHeight && wrong < 10; ++y) {
    for (int x = 0; x < screenWidth && wrong < 10; ++x) {
      bool inside = x >= m.left && x < m.left + m.boxWidth && y >= m.top && y < m.top + m.boxHeight;
      Pixel got = pixelOf(screen, screenWidth, x, y);
      if (!(got == (inside ? yellow : kBlack))) {
        ++wrong;
        ADD_FAILURE() << "screen pixel " << x << ", " << y << " is " << got;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Kit, ModeGeometry,
                         testing::Values(ModeOnScreen{"800 x 600: bars above and below, 1.6 times", 800, 600, 16, 0,
                                                      32, 1280, 960},
                                         ModeOnScreen{"320 x 480: bars left and right", 320, 480, 8, 298, 0, 683,
                                                      1024},
                                         ModeOnScreen{"1280 x 720: wide, unscaled between bars", 1280, 720, 32, 0,
                                                      152, 1280, 720}));

// ------------------------------------------------------------ the pointer

struct PointerCase {
  int screenX, screenY;
  int modeX, modeY;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << "screen " << c.screenX << ", " << c.screenY; }

std::vector<InputEvent> moves;
Uint32 deadline = 0;

void onMove(InputEvent* e) { moves.push_back(*e); }
void untilAMove() {
  if (!moves.empty() || SDL_TICKS_PASSED(SDL_GetTicks(), deadline)) requestLoopExit();
}

// Moves the display's real pointer and gives the moves the framework saw.
std::vector<InputEvent> movePointer(int x, int y) {
  moves.clear();
  std::string command = "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y);
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  deadline = SDL_GetTicks() + 3000;
  runFrameworkLoop();
  return moves;
}

class PointerOnAScaledMode : public ScaledMode, public testing::WithParamInterface<PointerCase> {};

TEST_P(PointerOnAScaledMode, ArrivesInPixelsOfTheMode) {
  passRealPointer(true);
  attachMouseMoveHandler(onMove);
  attachLogicHandler(untilAMove);
  // From somewhere else first, so that the move to the point is a move.
  ASSERT_FALSE(movePointer(GetParam().screenX == 7 ? 9 : 7, 7).empty()) << "the pointer's move never arrived";
  std::vector<InputEvent> seen = movePointer(GetParam().screenX, GetParam().screenY);
  ASSERT_FALSE(seen.empty()) << "the pointer's move never arrived";
  EXPECT_EQ(seen.back().code, kEventMouseMove);
  EXPECT_EQ(seen.back().x, GetParam().modeX);
  EXPECT_EQ(seen.back().y, GetParam().modeY);
}

INSTANTIATE_TEST_SUITE_P(Kit, PointerOnAScaledMode,
                         testing::Values(PointerCase{640, 512, 320, 240}, PointerCase{2, 34, 1, 1},
                                         PointerCase{1279, 991, 639, 479}, PointerCase{100, 5, 50, 0},
                                         PointerCase{1000, 1020, 500, 479}));

}  // namespace
