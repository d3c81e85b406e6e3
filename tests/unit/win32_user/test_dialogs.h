// Small dialog templates of the tests' own and a dialog procedure that
// records what reaches it.
#ifndef VORTALINE_TESTS_WIN32_USER_TEST_DIALOGS_H
#define VORTALINE_TESTS_WIN32_USER_TEST_DIALOGS_H

#include <windows.h>

#include <ostream>
#include <vector>

namespace testdialogs {

// Ids in the templates.
constexpr int kEdit = 100;
constexpr int kOther = 3;
constexpr int kCodeCheck = 10;
constexpr int kAutoCheck = 11;
constexpr int kRadioA = 12;
constexpr int kRadioB = 13;
constexpr int kGroup = 14;
constexpr int kLabel = 15;
constexpr int kSunken = 16;
constexpr int kHidden = 17;
constexpr int kDigits = 20;
constexpr int kMasked = 21;
constexpr int kScrolling = 22;
constexpr int kList = 30;
constexpr int kBar = 40;
constexpr int kDisabledButton = 50;
// "EDITS"
constexpr int kWide = 60;
constexpr int kNarrow = 61;
constexpr int kNumber = 62;
constexpr int kSecret = 63;
constexpr int kReadOnly = 64;
// "RADIOS"
constexpr int kFirstA = 70;  // 70 to 73, 72 disabled
constexpr int kBoxAfterA = 74;
constexpr int kFirstB = 75;  // 75 and 76

// "KEYS": edit 100, "Ok" 1, "Cancel" 2, "Other" 3, all tab stops, close box.
// "NOCANCEL": edit 100 and button 5, close box, no Cancel button.
// "CONTROLS": one of each control kind, ids above.
// "PLACED": 100 x 40 dialog units at (10, 20) of its owner, no DS_CENTER.
// "MODELESS": visible, edit 100 and "Cancel" 2.
// "EDITS": edit fields, all automatic scrolling ones but kSecret and
// kReadOnly: kWide (120 dialog units, room for 28 characters), kNarrow (30
// units), digits-only kNumber, masked kSecret, read-only kReadOnly.
// "RADIOS": automatic radio buttons 70 to 73 (72 disabled) from a WS_GROUP
// one, check box 74 starting the next group, radio buttons 75 and 76 from
// a WS_GROUP one.
void registerTemplates();

struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
inline bool operator==(const Received& a, const Received& b) {
  return a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam;
}
std::ostream& operator<<(std::ostream& out, const Received& received);

// What the recording procedure saw: WM_INITDIALOG, WM_COMMAND, WM_VSCROLL.
std::vector<Received>& received();
// Button commands only (code BN_CLICKED, as the dialog manager's keys send
// them too), in wParam form.
std::vector<WPARAM> commands();
// What WM_INITDIALOG answers; the procedure ends the dialog with the id of
// every command 1, 2 or 3 while endOnCommand is set.
extern INT_PTR initAnswer;
extern bool endOnCommand;
INT_PTR CALLBACK recordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void clearRecord();

// A plain top-level window to own dialogs and boxes.
HWND createOwnerWindow();

}  // namespace testdialogs

#endif
