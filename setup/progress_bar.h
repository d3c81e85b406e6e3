// The progress box of the progress dialog: the whole-number percentage of the
// script's byte total copied so far, centred, and a blue bar growing from the
// left, drawn off screen and blitted into the dialog in one piece.
#ifndef VORTALINE_SETUP_PROGRESS_BAR_H
#define VORTALINE_SETUP_PROGRESS_BAR_H

#include <windows.h>

// Where the box lands in the dialog's client area, in pixels.
constexpr int kProgressBoxX = 8;
constexpr int kProgressBoxY = 82;

// The share of the installation done, as the box shows it: bytes copied of
// the script's byte total; with a byte total of 0 or below, which nothing
// can divide by, the pairs finished of all pairs instead.
double progressFraction();

// Draws the box into `dialog` through its window DC, also outside WM_PAINT.
// Draws nothing while the run is not copying or the script has no pairs.
// Every GDI object it makes lives for this call only.
void paintProgressBar(HWND dialog);

#endif
