#include "dialog_units.h"

#include <windows.h>

#include "window_model.h"

namespace win32 {
namespace {

// MulDiv: rounds half away from zero, as MapDialogRect does.
int mulDiv(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

BaseUnits baseUnitsOf(const char*, int pointSize) {
  // Every sans font the templates name maps to the same face here; other
  // sizes scale from the 8-point units.
  if (pointSize <= 0 || pointSize == 8) return {6, 13};
  return {mulDiv(6, pointSize, 8), mulDiv(13, pointSize, 8)};
}

int dialogUnitsToPixelsX(int units, BaseUnits base) { return mulDiv(units, base.x, 4); }
int dialogUnitsToPixelsY(int units, BaseUnits base) { return mulDiv(units, base.y, 8); }

}  // namespace win32

BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
  win32::Window* window = win32::findWindow(dialog);
  if (rect == nullptr || window == nullptr) return FALSE;
  win32::BaseUnits base{window->baseUnitX, window->baseUnitY};
  rect->left = win32::dialogUnitsToPixelsX(rect->left, base);
  rect->right = win32::dialogUnitsToPixelsX(rect->right, base);
  rect->top = win32::dialogUnitsToPixelsY(rect->top, base);
  rect->bottom = win32::dialogUnitsToPixelsY(rect->bottom, base);
  return TRUE;
}
