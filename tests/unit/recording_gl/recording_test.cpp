// What the stand-in records: names, exact arguments, pointed-at values,
// texts, and how a mismatch is reported.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <functional>
#include <ostream>

#include "platform/gltt/gltt.h"
#include "recording_gl/recording_gl.h"

namespace {

using recording_gl::Call;

struct RecordCase {
  const char* name;
  std::function<void()> issue;
  Call recorded;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

const GLfloat kFour[4] = {0.25f, 0.5f, 0.75f, 0.125f};

const RecordCase kCases[] = {
    {"vertex_floats", [] { glVertex3f(0.1f, -2.5f, 3.0f); }, {"glVertex3f", {0.1f, -2.5f, 3.0f}}},
    {"vertex_array", [] { glVertex3fv(kFour); }, {"glVertex3fv", {0.25f, 0.5f, 0.75f}}},
    {"color_array_of_three", [] { glColor3fv(kFour); }, {"glColor3fv", {0.25f, 0.5f, 0.75f}}},
    {"color_array_of_four", [] { glColor4fv(kFour); },
     {"glColor4fv", {0.25f, 0.5f, 0.75f, 0.125f}}},
    {"material_diffuse_takes_four", [] { glMaterialfv(GL_FRONT, GL_DIFFUSE, kFour); },
     {"glMaterialfv", {GL_FRONT, GL_DIFFUSE, 0.25f, 0.5f, 0.75f, 0.125f}}},
    {"material_shininess_takes_one", [] { glMaterialfv(GL_FRONT, GL_SHININESS, kFour); },
     {"glMaterialfv", {GL_FRONT, GL_SHININESS, 0.25f}}},
    {"material_scalar", [] { glMaterialf(GL_FRONT, GL_SHININESS, 80.0f); },
     {"glMaterialf", {GL_FRONT, GL_SHININESS, 80.0f}}},
    {"light_position", [] { glLightfv(GL_LIGHT0, GL_POSITION, kFour); },
     {"glLightfv", {GL_LIGHT0, GL_POSITION, 0.25f, 0.5f, 0.75f, 0.125f}}},
    {"frustum_doubles", [] { glFrustum(-1, 1, -1, 1, 1, 40); },
     {"glFrustum", {-1, 1, -1, 1, 1, 40}}},
    {"look_at", [] { gluLookAt(0, 0, 4, 0, 0, 0, 0, 1, 0); },
     {"gluLookAt", {0, 0, 4, 0, 0, 0, 0, 1, 0}}},
    {"torus", [] { glutSolidTorus(0.2, 0.8, 5, 10); }, {"glutSolidTorus", {0.2, 0.8, 5, 10}}},
    {"cone", [] { glutSolidCone(0.8, 1.2, 10, 2); }, {"glutSolidCone", {0.8, 1.2, 10, 2}}},
    {"clear_mask", [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); },
     {"glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}}},
    {"font_output_text",
     [] {
       FTFace face;
       GLTTFont font(&face);
       font.output("Q");
     },
     {"GLTTFont::output", {}, "Q"}},
    {"face_open_file_name",
     [] {
       FTFace face;
       face.open("Arial.ttf");
     },
     {"FTFace::open", {}, "Arial.ttf"}},
};

class Recording : public testing::TestWithParam<RecordCase> {
 protected:
  void SetUp() override { recording_gl::reset(); }
};

TEST_P(Recording, KeepsTheCallWithItsValues) {
  GetParam().issue();
  ASSERT_EQ(1u, recording_gl::calls().size());
  EXPECT_EQ(GetParam().recorded, recording_gl::calls()[0]);
}

INSTANTIATE_TEST_SUITE_P(Calls, Recording, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 0.1f widened is not 0.1: a float argument never passes for a double.
TEST(RecordingPrecision, FloatArgumentsStayFloats) {
  recording_gl::reset();
  glVertex3f(0.1f, 0.0f, 0.0f);
  EXPECT_NE(Call("glVertex3f", {0.1, 0.0, 0.0}), recording_gl::calls()[0]);
  EXPECT_EQ(Call("glVertex3f", {0.1f, 0.0f, 0.0f}), recording_gl::calls()[0]);
}

TEST(RecordingFilters, SelectByNameInOrder) {
  recording_gl::reset();
  glPushMatrix();
  glBegin(GL_LINES);
  glVertex3f(1, 2, 3);
  glEnd();
  glPopMatrix();
  EXPECT_TRUE(recording_gl::sameCalls(recording_gl::callsNamed({"glPopMatrix", "glBegin"}),
                                      {{"glBegin", {GL_LINES}}, {"glPopMatrix"}}));
  EXPECT_TRUE(recording_gl::sameCalls(
      recording_gl::callsExcept({"glPushMatrix", "glPopMatrix", "glBegin", "glEnd"}),
      {{"glVertex3f", {1, 2, 3}}}));
  EXPECT_EQ(1, recording_gl::countOf("glVertex3f"));
}

TEST(RecordingCompare, NamesTheFirstDifferenceReadably) {
  const auto result = recording_gl::sameCalls(
      {{"glBegin", {GL_QUADS}}, {"glVertex3f", {0.2f, 0, 0}}},
      {{"glBegin", {GL_QUADS}}, {"glVertex3f", {0.25f, 0, 0}}, {"glEnd"}});
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(std::string::npos,
            message.find("calls differ at #1: got glVertex3f(0.2f, 0, 0), expected "
                         "glVertex3f(0.25f, 0, 0)"))
      << message;
  EXPECT_NE(std::string::npos, message.find("glBegin(GL_QUADS)")) << message;
}

TEST(RecordingCompare, ReportsAMissingTail) {
  const auto result = recording_gl::sameCalls({{"glEnd"}}, {{"glEnd"}, {"glPopAttrib"}});
  ASSERT_FALSE(result);
  EXPECT_NE(std::string::npos,
            std::string(result.message()).find("got nothing more, expected glPopAttrib()"));
}

TEST(RecordingFont, AnswersAsTheTestSays) {
  recording_gl::reset();
  FTFace face;
  GLTTFont font(&face);
  EXPECT_EQ(1, face.open("Arial.ttf"));
  EXPECT_EQ(1, font.create(20));
  recording_gl::setFaceOpenResult(0);
  recording_gl::setFontCreateResult(0);
  EXPECT_EQ(0, face.open("Arial.ttf"));
  EXPECT_EQ(0, font.create(20));
  recording_gl::reset();
  EXPECT_EQ(1, face.open("Arial.ttf"));
}

}  // namespace
