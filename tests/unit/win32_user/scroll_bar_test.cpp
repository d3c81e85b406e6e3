#include "controls_fixture.h"

using namespace testdialogs;

namespace {

struct ScrollCase {
  const char* name;
  int part;       // clickScrollBar code, or -1 for a thumb drag to 15
  std::vector<WPARAM> sent;
};
void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

class ScrollBarInput : public ControlsDialog, public testing::WithParamInterface<ScrollCase> {
 protected:
  void SetUp() override {
    ControlsDialog::SetUp();
    SetScrollRange(item(kBar), SB_CTL, 0, 20, FALSE);
    SetScrollPos(item(kBar), SB_CTL, 10, FALSE);
  }
  std::vector<WPARAM> scrolls() const {
    std::vector<WPARAM> result;
    for (const Received& r : received()) {
      if (r.message != WM_VSCROLL) continue;
      EXPECT_EQ(r.lParam, reinterpret_cast<LPARAM>(item(kBar)));
      result.push_back(r.wParam);
    }
    return result;
  }
};

TEST_P(ScrollBarInput, SendsItsCodesToTheParent) {
  const ScrollCase& c = GetParam();
  if (c.part >= 0) {
    headless::clickScrollBar(item(kBar), c.part);
  } else {
    headless::dragScrollThumb(item(kBar), 15);
  }
  EXPECT_EQ(scrolls(), c.sent);
  // The bar itself moves only when the code says so.
  EXPECT_EQ(GetScrollPos(item(kBar), SB_CTL), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollBarInput,
    testing::Values(ScrollCase{"LineUp", SB_LINEUP, {MAKEWPARAM(SB_LINEUP, 0), MAKEWPARAM(SB_ENDSCROLL, 0)}},
                    ScrollCase{"LineDown", SB_LINEDOWN, {MAKEWPARAM(SB_LINEDOWN, 0), MAKEWPARAM(SB_ENDSCROLL, 0)}},
                    ScrollCase{"PageUp", SB_PAGEUP, {MAKEWPARAM(SB_PAGEUP, 0), MAKEWPARAM(SB_ENDSCROLL, 0)}},
                    ScrollCase{"PageDown", SB_PAGEDOWN, {MAKEWPARAM(SB_PAGEDOWN, 0), MAKEWPARAM(SB_ENDSCROLL, 0)}},
                    ScrollCase{"ThumbDrag", -1,
                               {MAKEWPARAM(SB_THUMBTRACK, 15), MAKEWPARAM(SB_THUMBPOSITION, 15),
                                MAKEWPARAM(SB_ENDSCROLL, 0)}}));

TEST_F(ControlsDialog, ScrollPositionsStayInTheRangeAndReturnThePreviousOne) {
  HWND bar = item(kBar);
  EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 0, 20, FALSE));
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 7, TRUE), 0);
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 25, FALSE), 7);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 20);
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, -3, TRUE), 20);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
  headless::ControlState state = headless::controlState(bar);
  EXPECT_EQ(state.scrollMin, 0);
  EXPECT_EQ(state.scrollMax, 20);
  SetScrollPos(bar, SB_CTL, 20, FALSE);
  SetScrollRange(bar, SB_CTL, 0, 5, FALSE);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5);
}

}  // namespace
