#include "saver/config_apply.h"

#include <limits>

#include "saver/config_controls.h"
#include "saver/config_dialog.h"
#include "saver/object_set.h"
#include "saver/star_field.h"

namespace {

// The file "Apply" writes; the start-up has made the Windows directory the
// current one.
constexpr const char* kSettingsFile = "Keldsavers\\vortalin.ini";

// The longest text a count field is read to.
constexpr int kCountTextChars = 99;

// A count typed into an edit field, read as a decimal integer is read from
// text: leading white space, an optional sign, then digits up to the first
// other character; no digits give 0. Values beyond the 32-bit range stop at
// its ends, so a long row of digits still counts as too large.
std::int32_t readCount(const char* text) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > kLimit) value = kLimit + 1;
  }
  if (negative) return static_cast<std::int32_t>(-value);  // -(kLimit + 1) is the lowest int32
  return static_cast<std::int32_t>(value > kLimit ? kLimit : value);
}

void showError(HWND dialog, const char* text) { MessageBoxA(dialog, text, "Error", MB_OK | MB_ICONERROR); }

std::int32_t readCountField(HWND dialog, int id) {
  char text[kCountTextChars + 1];
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return readCount(text);
}

struct CountRule {
  int field;
  std::int32_t most;
  const char* refusal;
};

const CountRule kCountRules[] = {
    {kStarCountField, kMaxStars, "Error: The number of stars must be from 0 to 9999."},
    {kObjectCountField, kMaxObjects, "Error: The number of objects must be from 0 to 999."},
};

// The first count the scene cannot hold is reported, and its field gets the
// focus with its text selected, ready to be typed over.
bool countsFit(HWND dialog) {
  for (const CountRule& rule : kCountRules) {
    std::int32_t count = readCountField(dialog, rule.field);
    if (count >= 0 && count <= rule.most) continue;
    showError(dialog, rule.refusal);
    HWND field = GetDlgItem(dialog, rule.field);
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
    return false;
  }
  return true;
}

std::int16_t boxFlag(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0; }

// The counts have been checked, so they fit the 16-bit fields.
void takeControls(HWND dialog) {
  SaverSettings& s = saverSettings;
  s.starCount = static_cast<std::int16_t>(readCountField(dialog, kStarCountField));
  s.objectCount = static_cast<std::int16_t>(readCountField(dialog, kObjectCountField));
  for (const FlagBox& box : kAppliedBoxes) s.*box.flag = boxFlag(dialog, box.id);
}

}  // namespace

void applyConfigDialog(HWND dialog) {
  SaverSettings& s = saverSettings;
  if (s.passwordEnabled == 1 && s.passwordDigest.empty()) {
    showError(dialog, "Error: Password enabled but no password set.");
    return;
  }
  if (!countsFit(dialog)) return;
  takeControls(dialog);
  s.modeNumber = pendingMode;
  if (saveSettings(kSettingsFile) == 1) showError(dialog, "Error: Could not save settings to INI file.");
  setDirty(dialog, 0);
}
