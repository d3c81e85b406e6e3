#include <gtest/gtest.h>
#include <host_path.h>

#include "temp_dir.h"

namespace {

class HostPath : public testing::Test {
 protected:
  void SetUp() override {
    dir.makeDir("Keldsavers");
    dir.write("Keldsavers/vortalin.ini", "x");
    dir.makeDir("fonts");
    dir.write("fonts/Arial.ttf", "x");
  }
  TempDir dir;
};

struct PathCase {
  const char* written;
  const char* resolved;  // relative to the test directory
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.written << '"'; }

class HostPathCases : public HostPath, public testing::WithParamInterface<PathCase> {};

TEST_P(HostPathCases, ResolvesWithWindowsRules) {
  ScopedCurrentDir here(dir.path());
  EXPECT_EQ(hostPath(GetParam().written), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Relative, HostPathCases,
    testing::Values(PathCase{"Keldsavers\\vortalin.ini", "Keldsavers/vortalin.ini"},
                    PathCase{"keldsavers\\VORTALIN.INI", "Keldsavers/vortalin.ini"},
                    PathCase{"KELDSAVERS/vortalin.ini", "Keldsavers/vortalin.ini"},
                    PathCase{"fonts\\arial.TTF", "fonts/Arial.ttf"},
                    PathCase{"keldsavers\\install.log", "Keldsavers/install.log"},   // new name as written
                    PathCase{"NewDir\\Sub\\File.Txt", "NewDir/Sub/File.Txt"},        // nothing exists below it
                    PathCase{"keldsavers\\\\vortalin.ini", "Keldsavers/vortalin.ini"},  // doubled separator
                    PathCase{".\\Keldsavers\\", "./Keldsavers/"},
                    PathCase{"", ""}));

TEST_F(HostPath, AbsolutePathsResolveFromTheRoot) {
  std::string written = dir.path() + "\\KELDSAVERS\\Vortalin.Ini";
  EXPECT_EQ(hostPath(written.c_str()), dir.path() + "/Keldsavers/vortalin.ini");
}

TEST_F(HostPath, AnExactMatchWinsOverOneThatDiffersInCase) {
  dir.write("Keldsavers/VORTALIN.INI", "y");
  ScopedCurrentDir here(dir.path());
  EXPECT_EQ(hostPath("Keldsavers\\VORTALIN.INI"), "Keldsavers/VORTALIN.INI");
  EXPECT_EQ(hostPath("Keldsavers\\vortalin.ini"), "Keldsavers/vortalin.ini");
}

TEST_F(HostPath, AmongSeveralCaseMatchesTheChoiceIsStable) {
  dir.write("Keldsavers/Vortalin.ini", "z");
  dir.write("Keldsavers/VORTALIN.INI", "y");
  ScopedCurrentDir here(dir.path());
  EXPECT_EQ(hostPath("Keldsavers\\vOrTaLiN.iNi"), "Keldsavers/VORTALIN.INI");
}

TEST(HostPathNull, NullIsTheEmptyPath) { EXPECT_EQ(hostPath(nullptr), ""); }

}  // namespace
