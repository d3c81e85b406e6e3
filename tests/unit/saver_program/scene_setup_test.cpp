// The scene's set-up: its calls in order, the picture chosen by resolution,
// the random draws in the order reset, colours, stars, and the four fatal texts.
#include <filesystem>
#include <ostream>

#include "saver/object_set.h"
#include "saver/random.h"
#include "saver_program_support.h"

namespace saver_program_test {
namespace {

using recording_gl::sameCalls;

class SceneSetUp : public SaverTest {
 protected:
  SceneSetUp() : current_(dir_.path()) { dir_.makeDir("fonts"); }
  // Has to stand before current_, which is built from its path; in reverse order of destruction
  // current_ also goes first, while the directory still exists.
  TempDir dir_;
  ScopedCurrentDir current_;
};

// Builds the expected record for a set-up that succeeds. The viewport is fixed at 640 x 480, so
// the list fits the default resolution alone; a null picture stands for no picture read. The
// cursor is hidden last, after the steps that can fail.
std::vector<Call> setUpCalls(bool transparency, const char* picture) {
  std::vector<Call> calls = {
      Call("setupGLContext", {0x12}),
      Call("glViewport", {0, 0, 640, 480}),
      Call("glClearColor", {0, 0, 0, 0}),
      Call("glShadeModel", {GL_SMOOTH}),
      Call("glEnable", {GL_DEPTH_TEST}),
      Call("glEnable", {GL_LIGHTING}),
      Call("glLightfv", {GL_LIGHT0, GL_POSITION, 4.0f, 5.0f, 5.0f, 1.0f}),
      Call("glEnable", {GL_LIGHT0}),
  };
  if (transparency) {
    calls.push_back(Call("glEnable", {GL_BLEND}));
    calls.push_back(Call("glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
  }
  // The frustum has to be loaded while the projection matrix is selected; the set-up then leaves
  // the modelview matrix selected and at identity for the drawing that follows.
  const std::vector<Call> camera = {Call("glMatrixMode", {GL_PROJECTION}), Call("glLoadIdentity"),
                                    Call("glFrustum", {-1, 1, -1, 1, 1, 40}), Call("glMatrixMode", {GL_MODELVIEW}),
                                    Call("glLoadIdentity")};
  calls.insert(calls.end(), camera.begin(), camera.end());
  if (picture != nullptr) calls.push_back(Call("readBitmapFile", {1}, picture));
  calls.push_back(Call("FTFace::open", {}, "Arial.ttf"));
  calls.push_back(Call("GLTTFont::create", {20}));
  calls.push_back(Call("hideMouseCursor"));
  return calls;
}

TEST_F(SceneSetUp, WithoutAPasswordOrTransparency) {
  initScene();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), setUpCalls(false, nullptr)));
  EXPECT_TRUE(recording_gl::errors().empty());
  EXPECT_EQ(promptPicture, nullptr);
  ASSERT_NE(starField, nullptr);
  EXPECT_EQ(starField->count(), 120);
  EXPECT_EQ(starField->streakLength(), 2.5f);
  ASSERT_NE(labelFont, nullptr);
  EXPECT_FALSE(recording_gl::state().isEnabled(GL_BLEND));
}

TEST_F(SceneSetUp, WithAPasswordAndTransparency) {
  saverSettings.passwordEnabled = 1;
  saverSettings.transparency = 1;
  initScene();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), setUpCalls(true, "Keldsavers\\pass.pag")));
  ASSERT_NE(promptPicture, nullptr);
  EXPECT_EQ(recording_kit::livePictures(), 1);
}

// Only a flag of exactly 1 loads a picture; transparency is on only at 1 too.
TEST_F(SceneSetUp, FlagsOtherThan1LoadNoPictureAndBlendNothing) {
  saverSettings.passwordEnabled = 2;
  saverSettings.transparency = 2;
  initScene();
  EXPECT_TRUE(sameCalls(recording_gl::calls(), setUpCalls(false, nullptr)));
}

// The reset puts the counter at -1 and frees the star field and font of the round before, so
// initScene can make new ones. From the second round on the current directory is already the fonts
// folder, which has no fonts folder inside; the set-up goes on from there.
TEST_F(SceneSetUp, TheFrameCounterStartsAtTheSpeedSoTheFirstPassRenders) {
  for (std::int16_t speed : {std::int16_t(-1), std::int16_t(0), std::int16_t(2), std::int16_t(20)}) {
    resetSaverStatics();
    saverSettings.speed = speed;
    initScene();
    EXPECT_EQ(frameCounter, speed);
  }
}

struct PictureCase {
  std::int32_t width;
  std::int32_t height;
  const char* picture;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.width << " x " << c.height; }

class PictureChoice : public SceneSetUp, public testing::WithParamInterface<PictureCase> {};

TEST_P(PictureChoice, TheDoubledPictureOnlyAboveBoth640And480) {
  saverSettings.passwordEnabled = 1;
  saverSettings.xResolution = GetParam().width;
  saverSettings.yResolution = GetParam().height;
  initScene();
  EXPECT_EQ(only({"readBitmapFile"}), std::vector<Call>{Call("readBitmapFile", {1}, GetParam().picture)});
}

// Both sides have to be strictly larger: 1280 x 480 fails on the height, 640 x 1024 on the width,
// and 641 x 481 is the smallest size that gets pass2x.pag.
INSTANTIATE_TEST_SUITE_P(SaverProgram, PictureChoice,
                         testing::Values(PictureCase{640, 480, "Keldsavers\\pass.pag"},
                                         PictureCase{320, 200, "Keldsavers\\pass.pag"},
                                         PictureCase{1280, 480, "Keldsavers\\pass.pag"},
                                         PictureCase{640, 1024, "Keldsavers\\pass.pag"},
                                         PictureCase{641, 481, "Keldsavers\\pass2x.pag"},
                                         PictureCase{800, 600, "Keldsavers\\pass2x.pag"},
                                         PictureCase{1920, 1080, "Keldsavers\\pass2x.pag"}));

TEST_F(SceneSetUp, TheFontIsOpenedInTheFontsFolderWhichStaysCurrent) {
  initScene();
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir_.file("fonts")));
}

// The folder is empty, so a plain remove is enough. The failed change of directory is not fatal:
// the font is still asked for, once.
TEST_F(SceneSetUp, WithoutAFontsFolderTheFontIsLookedForWhereTheSaverStands) {
  std::filesystem::remove(dir_.file("fonts"));
  initScene();
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir_.path()));
  EXPECT_EQ(recording_gl::countOf("FTFace::open"), 1);
}

// The set-up's random draws, in order: the objects' reset, their colours,
// then the stars.
TEST_F(SceneSetUp, DrawsTheObjectsThenTheirColoursThenTheStars) {
  saverSettings.colorMode = 402;  // random colours: three draws per object
  seedRandom(4711);
  initScene();
  // The value after the set-up marks how far the sequence has run. Replaying the three steps by
  // hand from the same seed has to end at the same mark, and the comparisons below show that the
  // values also went to the same places.
  const int next = drawRandom();

  saverSettings.passwordEnabled = 0;
  seedRandom(4711);
  // A new object set and not a second reset of objectSet, because the pattern state outlives a
  // reset and has to start at zero here as it did for initScene.
  auto objects = std::make_unique<ObjectSet>();
  objects->reset();
  objects->initColors();
  auto stars = std::make_unique<StarField>(saverSettings.starCount, 2.5f);
  EXPECT_EQ(drawRandom(), next);
  for (int i = 0; i < 70; ++i) {
    EXPECT_EQ(objectSet.objectAngleX[i], objects->objectAngleX[i]);
    EXPECT_EQ(objectSet.objectType[i], objects->objectType[i]);
    EXPECT_EQ(objectSet.objectColor[i][0], objects->objectColor[i][0]);
  }
  for (int i = 0; i < stars->count(); ++i) {
    EXPECT_EQ(starField->starX(i), stars->starX(i));
    EXPECT_EQ(starField->starZ(i), stars->starZ(i));
  }
}

// ------------------------------------------------------------ fatal paths

using SceneSetUpDeathTest = SceneSetUp;

// The statement runs in a child process, whose error output has to match the pattern; the alias
// gives these tests a suite name ending in DeathTest, which GoogleTest runs ahead of the others.
// The leading ^ shows that setupGLContext, with 0x12 printed as 18, is the first call recorded.
TEST_F(SceneSetUpDeathTest, NoGLContextEndsWithTheKitsTextBeforeAnyGLCall) {
  recording_kit::answers().setupGLContext = 0;
  recording_kit::answers().failureResult = kResultGLFailed;
  EXPECT_EXIT(initScene(), testing::ExitedWithCode(255),
              "^setupGLContext\\(18\\)\ntakeResultCode\\(\\)\ndescribeResult\\(10\\)\n"
              "exitWithError\\(\"kit result 10\"\\)\n$");
}

TEST_F(SceneSetUpDeathTest, AnUnreadablePictureEndsWithTheKitsTextBeforeTheObjectsAndStars) {
  saverSettings.passwordEnabled = 1;
  recording_kit::answers().missingPictures = {"Keldsavers\\pass.pag"};
  EXPECT_EXIT(initScene(), testing::ExitedWithCode(255),
              "glLoadIdentity\\(\\)\nreadBitmapFile\\(1, \"Keldsavers\\\\pass.pag\"\\)\ntakeResultCode\\(\\)\n"
              "describeResult\\(12\\)\nexitWithError\\(\"kit result 12\"\\)\n$");
}

// The font errors carry the saver's own text, so no takeResultCode or describeResult stands
// between the failed call and the exit, unlike with the context and the picture.
TEST_F(SceneSetUpDeathTest, AMissingFontEndsWithCantOpenArialTtf) {
  recording_gl::setFaceOpenResult(0);
  EXPECT_EXIT(initScene(), testing::ExitedWithCode(255),
              "FTFace::open\\(\"Arial.ttf\"\\)\nexitWithError\\(\"Cant open arial.ttf\"\\)\n$");
}

TEST_F(SceneSetUpDeathTest, AFontThatCannotBeMadeEndsWithCantMakeFont) {
  recording_gl::setFontCreateResult(0);
  EXPECT_EXIT(initScene(), testing::ExitedWithCode(255),
              "GLTTFont::create\\(20\\)\nexitWithError\\(\"Cant make font\"\\)\n$");
}

}  // namespace
}  // namespace saver_program_test
