// Dialog units to pixels by the template font's base units.
#ifndef VORTALINE_WIN32_DIALOG_UNITS_H
#define VORTALINE_WIN32_DIALOG_UNITS_H

namespace win32 {

// Base units of a font: the average character width and the height in
// pixels. "MS Sans Serif" and "Helv" at 8 points on a 96-dpi screen had
// 6 x 13, so x pixels = dlu * 6 / 4 and y pixels = dlu * 13 / 8.
struct BaseUnits {
  int x;
  int y;
};

BaseUnits baseUnitsOf(const char* fontName, int pointSize);
int dialogUnitsToPixelsX(int units, BaseUnits base);
int dialogUnitsToPixelsY(int units, BaseUnits base);

}  // namespace win32

#endif
