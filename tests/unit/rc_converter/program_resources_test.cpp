// The two programs' resources as they are linked in: every dialog with its
// header and every control (number, class, text, place, size and style),
// found by name as the programs find them.
#include "resource_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kGroupBox = kChild | BS_GROUPBOX;
constexpr DWORD kLabel = kChild | SS_LEFT | WS_GROUP;
constexpr DWORD kRadio = kChild | BS_RADIOBUTTON;  // no tab stop
constexpr DWORD kCheck = kChild | BS_CHECKBOX | WS_TABSTOP;
constexpr DWORD kAutoCheck = kChild | BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = kChild | ES_LEFT | WS_BORDER | WS_TABSTOP;

struct ExpectedControl {
  int id;
  const char* className;
  const char* text;
  int x, y, width, height;
  DWORD style;
};

struct ExpectedDialog {
  const char* name;
  const char* caption;
  int x, y, width, height;
  DWORD style;
  std::vector<ExpectedControl> controls;
};

void PrintTo(const ExpectedDialog& d, std::ostream* out) { *out << d.name; }

const ExpectedDialog kDialogs[] = {
    {"DIALOG_1", "Vortaline", 0, 0, 389, 204,
     DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
     {
         {100, "button", "Video options", 1, 1, 222, 135, kGroupBox},
         {100, "static", "Available modes", 5, 11, 58, 8, kLabel},
         {150, "listbox", "", 5, 20, 215, 42, kChild | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
         {100, "static", "Current Mode", 5, 64, 47, 8, kLabel},
         {151, "static", "No mode selected", 59, 64, 128, 8, kLabel},
         {100, "button", "Color depth", 4, 74, 94, 60, kGroupBox},
         {152, "button", "8 bit   (256 colors)", 6, 83, 77, 10, kRadio},
         {153, "button", "15 bit (32768 colors)", 6, 93, 88, 10, kRadio},
         {154, "button", "16 bit (65536 colors)", 6, 103, 84, 10, kRadio},
         {155, "button", "24 bit (16777216 colors)", 6, 113, 88, 10, kRadio},
         {156, "button", "32 bit (16777216 colors)", 6, 122, 88, 10, kRadio},
         {100, "button", "Graphics device drivers", 100, 74, 120, 60, kGroupBox},
         {160, "button", "Full screen DIB", 103, 84, 61, 10, kCheck},
         {161, "button", "VESA VBE 2.0", 103, 94, 59, 10, kCheck},
         {162, "button", "VESA VBE/AF", 103, 104, 60, 10, kCheck},
         {163, "button", "Standard VGA", 103, 114, 59, 10, kCheck},
         {164, "button", "Mode X", 167, 84, 40, 10, kCheck},
         {165, "button", "DirectDraw", 167, 94, 49, 10, kCheck},
         {166, "button", "WinDirect", 167, 104, 46, 10, kCheck},
         {167, "button", "Linear", 167, 114, 40, 10, kCheck},
         {100, "button", "Password", 226, 1, 80, 42, kGroupBox},
         {170, "button", "Password enabled", 229, 12, 72, 10, kCheck},
         {171, "button", "Change password", 234, 26, 63, 12, kPush | WS_DISABLED},
         {113, "button", "Apply", 311, 2, 36, 12, kPush},
         {110, "button", "Ok", 351, 2, 36, 12, kPush},
         {111, "button", "Cancel", 311, 17, 36, 12, kPush},
         {114, "button", "Default", 351, 17, 36, 12, kPush},
         {112, "button", "About", 311, 31, 36, 12, kPush},
         {115, "button", "Help", 351, 31, 36, 12, kPush},
         {100, "button", "Speed", 225, 45, 31, 91, kGroupBox},
         {100, "static", "Fast", 227, 55, 16, 8, kLabel},
         {190, "scrollbar", "", 231, 65, 11, 55, kChild | SBS_VERT},
         {100, "static", "Slow", 228, 123, 19, 8, kLabel},
         {100, "button", "Stars", 258, 45, 83, 37, kGroupBox},
         {100, "static", "Number of stars", 262, 55, 51, 8, kLabel},
         {200, "edit", "", 315, 53, 21, 12, kEdit | ES_NUMBER},
         {201, "button", "Rotate stars", 262, 68, 54, 10, kAutoCheck},
         {100, "button", "Movements", 258, 82, 130, 65, kGroupBox},
         {700, "button", "Clover", 262, 91, 40, 10, kAutoCheck},
         {701, "button", "Swirl", 262, 102, 40, 10, kAutoCheck},
         {702, "button", "Bounce", 262, 113, 40, 10, kAutoCheck},
         {703, "button", "Bounce Swirl", 262, 124, 56, 10, kAutoCheck},
         {704, "button", "Rotate Large", 323, 91, 55, 10, kAutoCheck},
         {705, "button", "Rotate Small", 323, 102, 57, 10, kAutoCheck},
         {706, "button", "Warp", 323, 113, 40, 10, kAutoCheck},
         {707, "button", "T Spin", 323, 124, 40, 10, kAutoCheck},
         {708, "button", "Bounce Swirl 2", 323, 135, 61, 10, kAutoCheck},
         {100, "button", "Objects", 2, 138, 209, 65, kGroupBox},
         {100, "button", "Color", 5, 146, 79, 55, kGroupBox},
         {400, "button", "Color cycling", 9, 154, 55, 10, kAutoCheck},
         {402, "button", "Random colors", 9, 165, 63, 10, kRadio},
         {403, "button", "Blend colors", 9, 175, 65, 10, kRadio},
         {100, "button", "Object types", 85, 146, 123, 55, kGroupBox},
         {500, "button", "Square", 90, 156, 40, 10, kAutoCheck},
         {501, "button", "Triangle", 90, 167, 40, 10, kAutoCheck},
         {502, "button", "Donuts", 90, 178, 40, 10, kAutoCheck},
         {503, "button", "Letters", 90, 189, 40, 10, kAutoCheck},
         {504, "button", "Numbers", 148, 156, 43, 10, kAutoCheck},
         {505, "button", "Spheres", 148, 167, 40, 10, kAutoCheck},
         {506, "button", "Cones", 148, 178, 40, 10, kAutoCheck},
         {507, "button", "Cubes", 148, 189, 40, 10, kAutoCheck},
         {100, "button", "Other", 213, 147, 175, 56, kGroupBox},
         {600, "button", "Shiny objects", 217, 157, 57, 10, kAutoCheck},
         {601, "button", "Transparency", 217, 167, 60, 10, kAutoCheck},
         {100, "static", "Number of objects", 292, 157, 58, 8, kLabel},
         {602, "edit", "", 357, 154, 17, 12, kEdit | ES_AUTOHSCROLL},
         {100, "static", "Rotation", 216, 190, 32, 8, kLabel},
         {603, "button", "X", 248, 190, 21, 10, kAutoCheck},
         {604, "button", "Y", 273, 190, 21, 10, kAutoCheck},
         {605, "button", "Z", 299, 190, 21, 10, kAutoCheck},
     }},
    {"DIALOG_2", "Change password", 147, 31, 129, 97, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION,
     {
         {103, "static", "Enter old password", 5, 3, 100, 8, kLabel},
         {100, "edit", "", 5, 12, 119, 12, kEdit | ES_PASSWORD},
         {104, "static", "Enter new password", 5, 29, 108, 8, kLabel},
         {101, "edit", "", 5, 38, 119, 12, kEdit | ES_PASSWORD},
         {105, "static", "Confirm new password", 5, 54, 89, 8, kLabel},
         {102, "edit", "", 5, 63, 119, 12, kEdit | ES_PASSWORD},
         {2, "button", "Cancel", 5, 80, 40, 14, kPush},
         {1, "button", "Ok", 83, 80, 40, 14, kPush},
     }},
    {"PATH", "Install path", 0, 0, 230, 44,
     DS_MODALFRAME | DS_3DLOOK | DS_CENTER | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION,
     {
         {100, "static", "Please enter the full path to your windows directory including the drive.", 3, 2, 223, 8,
          kLabel},
         {102, "edit", "", 3, 12, 223, 12, kEdit | ES_AUTOHSCROLL},
         {1, "button", "Ok", 59, 27, 40, 14, kPush},
         {2, "button", "Cancel Setup", 106, 27, 58, 14, kPush},
     }},
    {"DLG", "Keldmark screen saver install", 125, 110, 269, 90,
     DS_ABSALIGN | DS_NOFAILCREATE | DS_3DLOOK | DS_SETFOREGROUND | DS_MODALFRAME | DS_CENTER | DS_SETFONT |
         WS_VISIBLE | WS_CAPTION,
     {
         {2, "button", "Cancel", 115, 72, 40, 14, kPush},
         {102, "static", "Read:", 3, 2, 22, 8, kChild | SS_LEFT},
         {200, "static", "", 11, 12, 253, 9, kChild | SS_LEFT | SS_SUNKEN},
         {104, "static", "Write:", 3, 23, 23, 8, kChild | SS_LEFT},
         {201, "static", "", 11, 33, 253, 9, kChild | SS_LEFT | SS_SUNKEN},
         {202, "static", "", 5, 50, 258, 18, WS_CHILD | SS_LEFT},
     }},
};

class ProgramDialogTest : public ::testing::TestWithParam<ExpectedDialog> {};

TEST_P(ProgramDialogTest, TemplateHasItsHeaderAndEveryControl) {
  const ExpectedDialog& expected = GetParam();
  const win32::DialogTemplate* dialog = win32::findDialogTemplate(expected.name);
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->caption, expected.caption);
  EXPECT_STREQ(dialog->fontName, "Helv");
  EXPECT_EQ(dialog->fontPointSize, 8);
  EXPECT_EQ(dialog->x, expected.x);
  EXPECT_EQ(dialog->y, expected.y);
  EXPECT_EQ(dialog->width, expected.width);
  EXPECT_EQ(dialog->height, expected.height);
  EXPECT_EQ(dialog->style, expected.style) << std::hex << (dialog->style ^ expected.style);
  EXPECT_EQ(dialog->exStyle, 0u);
  ASSERT_EQ(dialog->controlCount, expected.controls.size());
  for (std::size_t i = 0; i < expected.controls.size(); ++i) {
    const ExpectedControl& want = expected.controls[i];
    const win32::ControlTemplate& got = dialog->controls[i];
    SCOPED_TRACE("control " + std::to_string(i) + " \"" + want.text + "\"");
    EXPECT_EQ(got.id, want.id);
    EXPECT_STREQ(got.className, want.className);
    EXPECT_STREQ(got.text, want.text);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.style, want.style) << std::hex << (got.style ^ want.style);
    EXPECT_EQ(got.exStyle, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramDialogTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramResourcesTest, NamesAreFoundWhateverTheCase) {
  EXPECT_EQ(win32::findDialogTemplate("dialog_1"), win32::findDialogTemplate("DIALOG_1"));
  EXPECT_EQ(win32::findDialogTemplate("Dlg"), win32::findDialogTemplate("DLG"));
  EXPECT_NE(win32::findIcon("vortalin"), nullptr);
  EXPECT_NE(win32::findIcon("MainIcon"), nullptr);
  EXPECT_EQ(win32::findDialogTemplate("DIALOG_3"), nullptr);
}

}  // namespace
