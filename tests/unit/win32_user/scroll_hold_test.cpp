// A scroll bar's arrow or track held down repeats its code: the first
// repeat half a second after the press, then one every 50 ms, until the
// mouse goes up or leaves the part.
#include "controls_fixture.h"

using namespace testdialogs;

namespace {

class HeldScrollBar : public ControlsDialog {
 protected:
  void SetUp() override {
    ControlsDialog::SetUp();
    SetScrollRange(bar(), SB_CTL, 0, 20, FALSE);
    SetScrollPos(bar(), SB_CTL, 10, FALSE);
  }
  HWND bar() const { return item(kBar); }
  // The scroll codes the dialog got, in order.
  std::vector<int> codes() const {
    std::vector<int> result;
    for (const Received& r : received()) {
      if (r.message == WM_VSCROLL) result.push_back(LOWORD(r.wParam));
    }
    return result;
  }
  int count(int code) const {
    int n = 0;
    for (int c : codes()) n += c == code ? 1 : 0;
    return n;
  }
};

struct HoldCase {
  const char* name;
  int code;
};
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class HeldPart : public HeldScrollBar, public testing::WithParamInterface<HoldCase> {};

TEST_P(HeldPart, RepeatsItsCodeAfterTheDelayAtTheRateUntilReleased) {
  int code = GetParam().code;
  headless::holdScrollBar(bar(), code);
  EXPECT_EQ(codes(), std::vector<int>{code});
  headless::advanceClock(499);
  EXPECT_EQ(count(code), 1);
  headless::advanceClock(1);
  EXPECT_EQ(count(code), 2);
  for (int i = 0; i < 3; ++i) headless::advanceClock(50);
  EXPECT_EQ(count(code), 5);
  // A clock that runs on by a second stops at each repeat on the way.
  headless::advanceClock(1000);
  EXPECT_EQ(count(code), 25);
  headless::releaseMouse();
  headless::advanceClock(1000);
  std::vector<int> sent = codes();
  EXPECT_EQ(count(code), 25);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), SB_ENDSCROLL);
  EXPECT_EQ(count(SB_ENDSCROLL), 1);
}

INSTANTIATE_TEST_SUITE_P(Parts, HeldPart,
                         testing::Values(HoldCase{"LineUp", SB_LINEUP}, HoldCase{"LineDown", SB_LINEDOWN},
                                         HoldCase{"PageUp", SB_PAGEUP}, HoldCase{"PageDown", SB_PAGEDOWN}));

TEST_F(HeldScrollBar, AQuickClickRepeatsNothing) {
  headless::clickScrollBar(bar(), SB_LINEDOWN);
  headless::advanceClock(2000);
  EXPECT_EQ(codes(), (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL}));
}

TEST_F(HeldScrollBar, TheRepeatPausesWhileThePointerIsOffTheArrow) {
  RECT client;
  GetClientRect(bar(), &client);
  int arrowY = client.bottom - 4;
  headless::pressAt(bar(), client.right / 2, arrowY);
  headless::advanceClock(500);
  EXPECT_EQ(count(SB_LINEDOWN), 2);
  headless::moveMouseTo(bar(), client.right + 30, arrowY);
  headless::advanceClock(200);
  EXPECT_EQ(count(SB_LINEDOWN), 2);
  headless::moveMouseTo(bar(), client.right / 2, arrowY);
  headless::advanceClock(50);
  EXPECT_EQ(count(SB_LINEDOWN), 3);
  headless::releaseMouse();
}

// Moves the bar as a dialog procedure would on the page codes.
INT_PTR CALLBACK pagingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL && LOWORD(wParam) == SB_PAGEDOWN) {
    HWND bar = reinterpret_cast<HWND>(lParam);
    SetScrollPos(bar, SB_CTL, GetScrollPos(bar, SB_CTL) + 2, TRUE);
  }
  return recordingProc(dialog, message, wParam, lParam);
}

TEST_F(HeldScrollBar, AHeldTrackStopsWhenTheThumbReachesThePointer) {
  HWND paging = CreateDialogParamA(nullptr, "CONTROLS", nullptr, pagingProc, 0);
  ShowWindow(paging, SW_SHOW);
  HWND pagingBar = GetDlgItem(paging, kBar);
  SetScrollRange(pagingBar, SB_CTL, 0, 20, FALSE);
  SetScrollPos(pagingBar, SB_CTL, 0, FALSE);
  received().clear();
  RECT client;
  GetClientRect(pagingBar, &client);
  // Halfway down the track, a few steps from the thumb at the top.
  headless::pressAt(pagingBar, client.right / 2, client.bottom / 2);
  headless::advanceClock(3000);
  int pos = GetScrollPos(pagingBar, SB_CTL);
  EXPECT_GT(pos, 2);
  EXPECT_LT(pos, 20);
  int pages = count(SB_PAGEDOWN);
  headless::advanceClock(1000);
  EXPECT_EQ(count(SB_PAGEDOWN), pages);
  headless::releaseMouse();
}

TEST_F(HeldScrollBar, AHeldThumbRepeatsNothing) {
  RECT client;
  GetClientRect(bar(), &client);
  headless::pressAt(bar(), client.right / 2, client.bottom / 2);
  headless::advanceClock(2000);
  headless::releaseMouse();
  EXPECT_EQ(count(SB_LINEDOWN) + count(SB_LINEUP) + count(SB_PAGEDOWN) + count(SB_PAGEUP), 0);
}

}  // namespace
