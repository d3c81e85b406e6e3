#include "saver/mode_list.h"

#include <cstdio>
#include <type_traits>

#include "platform/kit/kit.h"
#include "saver/config_controls.h"
#include "saver/config_dialog.h"

// The dialog compacts the kit's own list in place, through the settings' pointer.
static_assert(std::is_same_v<decltype(queryDetectedModes()), decltype(SaverSettings::modeList)>);

namespace {

// The eight driver flags of the settings, in the kit's order.
void enableChosenDrivers() {
  const SaverSettings& s = saverSettings;
  enableDisplayDrivers(s.driverWinDirect, s.driverDirectDraw, s.driverVga, s.driverModeX, s.driverVbe,
                       s.driverLinear, s.driverVbeAf, s.driverFullscreenDib);
}

// The bits of the first checked colour-depth button; 0 (nothing matches)
// when none is checked.
int wantedBits(HWND dialog) {
  for (int id = kFirstDepthButton; id <= kLastDepthButton; ++id)
    if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) return depthButtonBits(id);
  return 0;
}

void addModeLine(HWND list, DisplayModeId mode) {
  int pages = queryModePages(mode);
  char line[160];
  std::snprintf(line, sizeof line, "%s  %d %s  %s", queryModeName(mode), pages, pages >= 2 ? "Pages" : "Page",
                queryModeDriver(mode));
  SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
}

}  // namespace

DetectedModeList* detectModes() {
  disableAllDisplayDrivers();
  enableChosenDrivers();
  std::int32_t driver = -1;
  std::int32_t mode = -1;
  probeDisplayDrivers(driver, mode);
  DetectedModeList* list = queryDetectedModes();
  disableAllDisplayDrivers();
  return list;
}

void fillModeList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kModeList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  DetectedModeList* modes = detectModes();
  saverSettings.modeList = modes;
  // Enabled again so that the kit can name the driver of each mode.
  enableChosenDrivers();
  int wanted = wantedBits(dialog);
  // The matching modes move to the front in their detected order, so that
  // entry i of the list is the mode on line i; what lies behind them, the
  // end mark included, stays where it was.
  int shown = 0;
  for (int i = 0; modes[i] != kModeListEnd; ++i) {
    DisplayModeId mode = modes[i];
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bits = 0;
    queryModeResolution(mode, width, height, bits);
    if (bits != wanted) continue;
    modes[shown++] = modes[i];
    addModeLine(list, mode);
  }
  if (shown == 0) {
    for (const char* text : {"No graphics modes", "Select a different color depth", "Or enable some graphics drivers."})
      SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    EnableWindow(list, FALSE);
  } else {
    modeListArmed = 0;
    EnableWindow(list, TRUE);
  }
  disableAllDisplayDrivers();
}

INT_PTR onModeListNotification(HWND dialog) {
  if (modeListArmed == 0) {
    modeListArmed = 1;
    return 1;
  }
  HWND list = GetDlgItem(dialog, kModeList);
  LRESULT lines = SendMessageA(list, LB_GETCOUNT, 0, 0);
  LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (lines > 0 && selected != LB_ERR) pendingMode = saverSettings.modeList[selected];
  SetDlgItemTextA(dialog, kCurrentModeLabel, queryModeName(pendingMode));
  setDirty(dialog, 1);
  return 0;
}
