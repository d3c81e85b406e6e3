#include <gtest/gtest.h>

#include <gltt.h>
#include <ft_engine.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "temp_dir.h"

namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

std::string readAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct OpenCase {
  const char* name;
  std::string (*path)(const TempDir&);
  int expected;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class FaceOpen : public testing::TestWithParam<OpenCase> {
 protected:
  TempDir dir;
};

TEST_P(FaceOpen, GivesOneOnlyForAScalableTrueTypeFile) {
  FTFace face;
  const std::string path = GetParam().path(dir);
  EXPECT_EQ(face.open(path.c_str()), GetParam().expected) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FaceOpen,
    testing::Values(
        OpenCase{"LiberationSans", [](const TempDir&) { return std::string(kSans); }, 1},
        // The name goes through the Windows path rules: '\' separators and
        // components in any case.
        OpenCase{"WindowsStylePath",
                 [](const TempDir&) {
                   return std::string(
                       "\\usr\\share\\fonts\\TrueType\\Liberation\\liberationsans-regular.TTF");
                 },
                 1},
        OpenCase{"MissingFile", [](const TempDir& d) { return d.file("Arial.ttf"); }, 0},
        OpenCase{"EmptyName", [](const TempDir&) { return std::string(); }, 0},
        OpenCase{"TextFile",
                 [](const TempDir& d) {
                   d.write("Arial.ttf", "[not a font]\nsize=20\n");
                   return d.file("Arial.ttf");
                 },
                 0},
        OpenCase{"TruncatedFont",
                 [](const TempDir& d) {
                   d.write("Arial.ttf", readAll(kSans).substr(0, 600));
                   return d.file("Arial.ttf");
                 },
                 0},
        OpenCase{"Directory",
                 [](const TempDir& d) {
                   d.makeDir("fonts");
                   return d.file("fonts");
                 },
                 0}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST(Face, NullNameGivesZero) {
  FTFace face;
  EXPECT_EQ(face.open(nullptr), 0);
}

TEST(Face, FailedReopenLeavesTheFaceClosed) {
  FTFace face;
  ASSERT_EQ(face.open(kSans), 1);
  EXPECT_EQ(face.open("/nonexistent/Arial.ttf"), 0);
  GLTTFont font(&face);
  EXPECT_EQ(font.create(20), 0);
}

TEST(Face, OwnEngineOpensToo) {
  FTEngine engine;
  ASSERT_TRUE(engine.ready());
  FTFace face(&engine);
  EXPECT_EQ(face.open(kSans), 1);
}

}  // namespace
