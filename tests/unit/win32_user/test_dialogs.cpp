#include "test_dialogs.h"

#include "resource_table.h"

namespace testdialogs {
namespace {

using win32::ControlTemplate;
using win32::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kFrame = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;

const ControlTemplate kKeys[] = {
    {kEdit, "edit", "", 5, 5, 80, 12, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {IDOK, "button", "Ok", 5, 25, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
    {IDCANCEL, "button", "Cancel", 50, 25, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
    {kOther, "button", "Other", 95, 25, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
const ControlTemplate kNoCancel[] = {
    {kEdit, "edit", "", 5, 5, 80, 12, kChild | WS_BORDER | WS_TABSTOP, 0},
    {5, "button", "Five", 5, 25, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
const ControlTemplate kControls[] = {
    {kCodeCheck, "button", "Code", 5, 5, 50, 10, kChild | WS_TABSTOP | BS_CHECKBOX, 0},
    {kAutoCheck, "button", "Auto", 5, 17, 50, 10, kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {kGroup, "button", "Group", 60, 2, 60, 40, kChild | BS_GROUPBOX, 0},
    {kRadioA, "button", "A", 65, 12, 40, 10, kChild | BS_RADIOBUTTON, 0},
    {kRadioB, "button", "B", 65, 24, 40, 10, kChild | BS_RADIOBUTTON, 0},
    {kLabel, "static", "Label", 5, 30, 40, 8, kChild | SS_LEFT, 0},
    {kSunken, "static", "", 5, 40, 100, 9, kChild | SS_LEFT | SS_SUNKEN, 0},
    {kHidden, "static", "", 5, 50, 100, 18, WS_CHILD | SS_LEFT, 0},
    {kDigits, "edit", "", 130, 5, 30, 12, kChild | WS_BORDER | WS_TABSTOP | ES_NUMBER, 0},
    {kMasked, "edit", "", 130, 20, 60, 12, kChild | WS_BORDER | WS_TABSTOP | ES_PASSWORD, 0},
    {kScrolling, "edit", "", 130, 35, 20, 12, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {kList, "listbox", "", 5, 70, 100, 42, kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 0},
    {kBar, "scrollbar", "", 120, 60, 11, 55, kChild | SBS_VERT, 0},
    {kDisabledButton, "button", "Off", 140, 60, 40, 14, kChild | WS_DISABLED | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
constexpr DWORD kField = kChild | WS_BORDER | WS_TABSTOP;
const ControlTemplate kEdits[] = {
    {kWide, "edit", "", 5, 5, 120, 12, kField | ES_AUTOHSCROLL, 0},
    {kNarrow, "edit", "", 5, 20, 30, 12, kField | ES_AUTOHSCROLL, 0},
    {kNumber, "edit", "", 5, 35, 60, 12, kField | ES_AUTOHSCROLL | ES_NUMBER, 0},
    {kSecret, "edit", "", 5, 50, 120, 12, kField | ES_PASSWORD, 0},
    {kReadOnly, "edit", "", 5, 65, 120, 12, kField | ES_READONLY, 0},
};
const ControlTemplate kRadios[] = {
    {kFirstA, "button", "A0", 5, 5, 40, 10, kChild | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {kFirstA + 1, "button", "A1", 5, 17, 40, 10, kChild | BS_AUTORADIOBUTTON, 0},
    {kFirstA + 2, "button", "A2", 5, 29, 40, 10, kChild | WS_DISABLED | BS_AUTORADIOBUTTON, 0},
    {kFirstA + 3, "button", "A3", 5, 41, 40, 10, kChild | BS_AUTORADIOBUTTON, 0},
    {kBoxAfterA, "button", "Box", 5, 53, 40, 10, kChild | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {kFirstB, "button", "B0", 60, 5, 40, 10, kChild | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {kFirstB + 1, "button", "B1", 60, 17, 40, 10, kChild | BS_AUTORADIOBUTTON, 0},
};
const ControlTemplate kModeless[] = {
    {kEdit, "edit", "", 5, 5, 80, 12, kChild | WS_BORDER | WS_TABSTOP, 0},
    {IDCANCEL, "button", "Cancel", 5, 25, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
};

const DialogTemplate kTemplates[] = {
    {"KEYS", "Keys", "Helv", 8, 0, 0, 140, 44, kFrame, 0, kKeys, 4},
    {"NOCANCEL", "No cancel", "Helv", 8, 0, 0, 100, 44, kFrame, 0, kNoCancel, 2},
    {"CONTROLS", "Controls", "MS Sans Serif", 8, 0, 0, 200, 120, kFrame, 0, kControls,
     sizeof kControls / sizeof kControls[0]},
    {"PLACED", "Placed", "Helv", 8, 10, 20, 100, 40, DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, kNoCancel, 2},
    {"MODELESS", "Modeless", "Helv", 8, 0, 0, 100, 44, WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER, 0,
     kModeless, 2},
    {"EDITS", "Edits", "MS Sans Serif", 8, 0, 0, 130, 80, kFrame, 0, kEdits, sizeof kEdits / sizeof kEdits[0]},
    {"RADIOS", "Radios", "MS Sans Serif", 8, 0, 0, 110, 70, kFrame, 0, kRadios, sizeof kRadios / sizeof kRadios[0]},
};

std::vector<Received> record;

}  // namespace

INT_PTR initAnswer = TRUE;
bool endOnCommand = true;

void registerTemplates() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // The registry keeps the table itself, not a copy.
  static const win32::ResourceTable table{kTemplates, sizeof kTemplates / sizeof kTemplates[0], nullptr, 0};
  win32::registerResources(table);
}

std::ostream& operator<<(std::ostream& out, const Received& r) {
  return out << "{message 0x" << std::hex << r.message << std::dec << ", low " << LOWORD(r.wParam) << ", high "
             << HIWORD(r.wParam) << ", lParam " << r.lParam << "}";
}

std::vector<Received>& received() { return record; }

std::vector<WPARAM> commands() {
  std::vector<WPARAM> result;
  for (const Received& r : record) {
    if (r.message == WM_COMMAND && HIWORD(r.wParam) == BN_CLICKED) result.push_back(r.wParam);
  }
  return result;
}

void clearRecord() {
  record.clear();
  initAnswer = TRUE;
  endOnCommand = true;
}

INT_PTR CALLBACK recordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      record.push_back({message, wParam, lParam});
      return initAnswer;
    case WM_COMMAND:
      record.push_back({message, wParam, lParam});
      if (endOnCommand && LOWORD(wParam) >= 1 && LOWORD(wParam) <= 3 && HIWORD(wParam) == BN_CLICKED) {
        EndDialog(dialog, LOWORD(wParam));
      }
      return TRUE;
    case WM_VSCROLL:
      record.push_back({message, wParam, lParam});
      return TRUE;
    default:
      return FALSE;
  }
}

HWND createOwnerWindow() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = "TestOwner";
    RegisterClassA(&windowClass);
  }
  return CreateWindowExA(0, "TestOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                         nullptr, nullptr, nullptr);
}

}  // namespace testdialogs
