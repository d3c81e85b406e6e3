// The icons: valid .ico files of one 32 x 32, 16-colour image with an AND
// mask, linked in as the programs' icon groups, and exactly what
// make_icons draws.
#include "resource_table.h"
#include "run_tool.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

struct IconCase {
  const char* resource;
  const char* file;
};

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.resource; }

unsigned read16(const unsigned char* at) { return at[0] | at[1] << 8; }
unsigned read32(const unsigned char* at) { return read16(at) | read16(at + 2) << 16; }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class IconFileTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconFileTest, IsOne32By32SixteenColourImageWithAMask) {
  const win32::IconResource* icon = win32::findIcon(GetParam().resource);
  ASSERT_NE(icon, nullptr);
  const unsigned char* bytes = icon->bytes;
  ASSERT_GE(icon->size, 22u);
  EXPECT_EQ(read16(bytes), 0u);      // reserved
  EXPECT_EQ(read16(bytes + 2), 1u);  // icon, not cursor
  ASSERT_EQ(read16(bytes + 4), 1u);  // one image
  const unsigned char* entry = bytes + 6;
  EXPECT_EQ(entry[0], 32);
  EXPECT_EQ(entry[1], 32);
  EXPECT_EQ(entry[2], 16);
  EXPECT_EQ(read16(entry + 4), 1u);
  EXPECT_EQ(read16(entry + 6), 4u);
  const unsigned imageBytes = read32(entry + 8);
  const unsigned offset = read32(entry + 12);
  ASSERT_EQ(offset + imageBytes, icon->size);

  const unsigned char* header = bytes + offset;
  EXPECT_EQ(read32(header), 40u);
  EXPECT_EQ(read32(header + 4), 32u);
  EXPECT_EQ(read32(header + 8), 64u) << "colour image and mask";
  EXPECT_EQ(read16(header + 14), 4u);
  EXPECT_EQ(read32(header + 16), 0u);
  ASSERT_EQ(imageBytes, 40u + 16 * 4 + 32 * 16 + 32 * 4);

  const unsigned char* mask = header + 40 + 64 + 32 * 16;
  int transparent = 0;
  for (int i = 0; i < 32 * 4; ++i) {
    for (int bit = 0; bit < 8; ++bit) transparent += (mask[i] >> bit) & 1;
  }
  EXPECT_GT(transparent, 0) << "some of the corners show through";
  EXPECT_LT(transparent, 32 * 32 / 2) << "most of it is picture";
}

TEST_P(IconFileTest, IsWhatMakeIconsDraws) {
  TempDir dir;
  const ToolRun run = runTool(shellQuote(MAKE_ICONS) + " " + shellQuote(dir.path()));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string drawn = dir.read(GetParam().file);
  EXPECT_EQ(drawn, readFile(std::string(RESOURCES_DIR) + "/" + GetParam().file))
      << "run `cmake --build build --target icons` after changing the drawing";
  const win32::IconResource* icon = win32::findIcon(GetParam().resource);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(drawn, std::string(reinterpret_cast<const char*>(icon->bytes), icon->size));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, IconFileTest,
                         ::testing::Values(IconCase{"VORTALIN", "vortalin.ico"}, IconCase{"MAINICON", "mainicon.ico"}),
                         [](const auto& info) { return std::string(info.param.resource); });

}  // namespace
