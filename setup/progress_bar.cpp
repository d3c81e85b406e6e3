#include "setup/progress_bar.h"

#include <cstdio>
#include <limits>

#include "setup/installer_state.h"
#include "setup/setup_script.h"

namespace {

constexpr int kSizeControl = 202;
constexpr COLORREF kBarFill = RGB(0, 0, 255);
constexpr COLORREF kBarOutline = RGB(0, 0, 10);

// Truncation toward zero; a byte total far below what was copied would put
// the value beyond an int32, where it stays at the end of the range.
int truncated(double value) {
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

double progressFraction() {
  if (setupScript.totalBytes > 0) {
    return static_cast<double>(installerState.bytesCopied) / static_cast<double>(setupScript.totalBytes);
  }
  if (setupScript.pairCount <= 0) return 0.0;
  return static_cast<double>(installerState.currentPair) / static_cast<double>(setupScript.pairCount);
}

void paintProgressBar(HWND dialog) {
  if (installerState.copying == 0 || setupScript.pairCount == 0) return;
  const double q = progressFraction();
  const double p = q * 100.0;
  const int percent = truncated(p);
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%d%% complete", percent);

  RECT box{};
  GetClientRect(GetDlgItem(dialog, kSizeControl), &box);
  const int w = box.right;
  const int h = box.bottom;

  HDC dc = GetDC(dialog);
  HDC mem = CreateCompatibleDC(dc);
  // One column and one row more than is ever copied out.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, w + 1, h + 1);
  HGDIOBJ oldBitmap = SelectObject(mem, bitmap);

  HGDIOBJ oldBrush = SelectObject(mem, GetStockObject(WHITE_BRUSH));
  Rectangle(mem, 0, 0, w, h);

  SetTextAlign(mem, TA_CENTER | TA_TOP);
  TextOutA(mem, w / 2, h / 2 - 8, text, length);

  // Under R2_MERGEPENNOT the bar turns white into blue and the black
  // letters it covers into white.
  SetROP2(mem, R2_MERGEPENNOT);
  HBRUSH fill = CreateSolidBrush(kBarFill);
  HPEN outline = CreatePen(PS_SOLID, 1, kBarOutline);
  SelectObject(mem, fill);
  HGDIOBJ oldPen = SelectObject(mem, outline);
  const int barRight = truncated((w - 1) * q);
  // At 0% there is no bar: a right edge of 0 would be put before the left
  // one and whiten the frame's left side.
  if (percent > 0 && barRight > 0) Rectangle(mem, 1, 1, barRight, h - 1);

  BitBlt(dc, kProgressBoxX, kProgressBoxY, w, h, mem, 0, 0, SRCCOPY);

  SelectObject(mem, oldPen);
  SelectObject(mem, oldBrush);
  SelectObject(mem, oldBitmap);
  DeleteObject(fill);
  DeleteObject(outline);
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(dialog, dc);
}
