#include "edit_layout.h"

#include <algorithm>

#include "backend.h"

namespace win32 {
namespace {

int shownWidth(const std::string& shown, int length) {
  return activeBackend().textWidth(shown.c_str(), std::clamp(length, 0, static_cast<int>(shown.size())));
}

// Room for the text between the margins, at least one pixel for the caret.
int roomOf(const Window& edit) { return std::max(1, clientSize(edit).width - 2 * kEditMargin); }

}  // namespace

std::string editShownText(const Window& edit) {
  if ((edit.style & ES_PASSWORD) == 0) return edit.text;
  return std::string(edit.text.size(), edit.passwordChar);
}

int editSelectionStart(const Window& edit) { return std::min(edit.anchor, edit.caret); }

int editSelectionEnd(const Window& edit) { return std::max(edit.anchor, edit.caret); }

int editPlaceX(const Window& edit, int index) {
  return kEditMargin + shownWidth(editShownText(edit), index) - edit.scrollX;
}

int editIndexAt(const Window& edit, int x) {
  std::string shown = editShownText(edit);
  int target = x - kEditMargin + edit.scrollX;
  // Places only move right along the text: the first place at or past the
  // point, or the one before it when that is nearer. Ties go to the earlier
  // place, as with a click on a glyph's middle.
  int low = 0;
  int high = static_cast<int>(shown.size());
  while (low < high) {
    int middle = (low + high) / 2;
    if (shownWidth(shown, middle) < target) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low > 0 && target - shownWidth(shown, low - 1) <= shownWidth(shown, low) - target) return low - 1;
  return low;
}

void keepCaretInView(Window& edit) {
  std::string shown = editShownText(edit);
  int caretX = shownWidth(shown, edit.caret);
  int lastColumn = roomOf(edit) - 1;
  if (caretX - edit.scrollX > lastColumn) edit.scrollX = caretX - lastColumn;
  if (caretX < edit.scrollX) edit.scrollX = caretX;
  int widest = shownWidth(shown, static_cast<int>(shown.size())) - lastColumn;
  edit.scrollX = std::clamp(edit.scrollX, 0, std::max(0, widest));
}

}  // namespace win32
