// A message box with a long paragraph on the real display: wrapped into a box
// that fits the screen, as Windows lays it out, with its last words shown.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gui_support.h"

namespace {

constexpr const char* kLongParagraph =
    "If you are experiencing any problems with this program, there are a few things you can do to get "
    "support. First, you can read the notes that come with it, which contain common problems that people run "
    "into and the solutions for them. Second, you can visit us on the Internet and contact our support "
    "department. THE END";

TEST(GuiMessageBoxLayout, ALongParagraphWrapsIntoABoxNarrowerThanTheScreen) {
  std::string geometry = gui::screenshotPath("message_box_wrapped") + ".geometry";
  std::remove(geometry.c_str());
  gui::runWhenShown("Long text", "xdotool search --onlyvisible --name '^Long text$' getwindowgeometry --shell > '" +
                                     geometry + "'; " + gui::screenshotCommand("message_box_wrapped") +
                                     "; xdotool key Return");
  gui::armWatchdog(15, "the message box");
  int answer = MessageBoxA(nullptr, kLongParagraph, "Long text", MB_OK | MB_ICONINFORMATION);
  gui::disarmWatchdog();
  EXPECT_EQ(answer, IDOK);

  std::ifstream in(geometry);
  int width = -1, x = -1;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("WIDTH=", 0) == 0) width = std::stoi(line.substr(6));
    if (line.rfind("X=", 0) == 0) x = std::stoi(line.substr(2));
  }
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  ASSERT_GT(width, 0) << "no geometry of the box was read";
  EXPECT_LE(width, screenWidth * 3 / 4);
  EXPECT_GE(x, 0);
}

}  // namespace
