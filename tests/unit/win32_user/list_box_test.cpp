#include "controls_fixture.h"

using namespace testdialogs;

namespace {

class ListBox : public ControlsDialog {
 protected:
  void fill(int lines) {
    for (int i = 0; i < lines; ++i) {
      std::string line = "line " + std::to_string(i);
      SendDlgItemMessageA(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    received().clear();
  }
};

TEST_F(ListBox, AClickNotifiesTheFocusBeforeTheSelection) {
  fill(3);
  headless::clickListLine(item(kList), 1);
  EXPECT_EQ(codesFrom(kList), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE}));
  EXPECT_EQ(SendDlgItemMessageA(dialog, kList, LB_GETCURSEL, 0, 0), 1);
  headless::clickListLine(item(kList), 2);
  EXPECT_EQ(codesFrom(kList), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE}));
  EXPECT_EQ(headless::controlState(item(kList)).selection, 2);
}

TEST_F(ListBox, FocusInAndOutWithoutAClickSelectsNothing) {
  fill(3);
  headless::focus(item(kList));
  headless::focus(item(kAutoCheck));
  EXPECT_EQ(codesFrom(kList), (std::vector<int>{LBN_SETFOCUS, LBN_KILLFOCUS}));
  EXPECT_EQ(SendDlgItemMessageA(dialog, kList, LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ListBox, AClickBelowTheLastLineOnlyTakesTheFocus) {
  fill(1);
  headless::clickAt(item(kList), 5, 40);
  EXPECT_EQ(codesFrom(kList), (std::vector<int>{LBN_SETFOCUS}));
}

TEST_F(ListBox, LinesOutOfViewAreScrolledToAndClicked) {
  fill(10);
  headless::clickListLine(item(kList), 8);
  EXPECT_EQ(headless::controlState(item(kList)).selection, 8);
}

TEST_F(ListBox, CodeMessagesKeepTheLinesInInsertionOrderAndNotifyNothing) {
  HWND list = item(kList);
  EXPECT_EQ(SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("b")), 0);
  EXPECT_EQ(SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a")), 1);
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
  char text[16];
  EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text)), 1);
  EXPECT_STREQ(text, "a");
  EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), LB_ERR);
  EXPECT_EQ(SendMessageA(list, LB_SETCURSEL, 1, 0), 1);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageA(list, LB_SETCURSEL, 5, 0), LB_ERR);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_TRUE(commands().empty());
}

TEST_F(ListBox, ADisabledListTakesNoClick) {
  fill(3);
  EnableWindow(item(kList), FALSE);
  headless::clickListLine(item(kList), 0);
  EXPECT_TRUE(codesFrom(kList).empty());
  EXPECT_EQ(SendDlgItemMessageA(dialog, kList, LB_GETCURSEL, 0, 0), LB_ERR);
}


// Created straight from CreateWindowExA so each case picks its own height.
struct IntegralHeightCase {
  const char* name;
  DWORD extraStyle;
  int height;
  int clientHeight;
};
void PrintTo(const IntegralHeightCase& c, std::ostream* out) { *out << c.name; }

class ListBoxHeight : public testing::TestWithParam<IntegralHeightCase> {};

TEST_P(ListBoxHeight, ShowsWholeLinesUnlessToldOtherwise) {
  const IntegralHeightCase& c = GetParam();
  HWND parent = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  HWND list = CreateWindowExA(0, "listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | c.extraStyle, 0, 0, 100,
                              c.height, parent, nullptr, nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  RECT client;
  GetClientRect(list, &client);
  EXPECT_EQ(client.bottom, c.clientHeight);
  DestroyWindow(parent);
}

// Lines are 13 px high and the sunken edge takes 2 px at the top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Lines, ListBoxHeight,
    testing::Values(IntegralHeightCase{"CutLineGivenUp", 0, 68, 52}, IntegralHeightCase{"WholeLinesKept", 0, 43, 39},
                    IntegralHeightCase{"NoIntegralHeightKeepsAll", LBS_NOINTEGRALHEIGHT, 68, 64},
                    IntegralHeightCase{"LessThanALineKept", 0, 12, 8}),
    [](const testing::TestParamInfo<IntegralHeightCase>& info) { return std::string(info.param.name); });

}  // namespace
