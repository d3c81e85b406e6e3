// The controls of "DIALOG_1" by number, which settings flag each box shows,
// and the filling of every control from saverSettings.
#ifndef VORTALINE_SAVER_CONFIG_CONTROLS_H
#define VORTALINE_SAVER_CONFIG_CONTROLS_H

#include <windows.h>

#include <cstdint>

#include "saver/settings.h"

// Push buttons.
constexpr int kOkButton = 110;
constexpr int kCancelButton = 111;
constexpr int kAboutButton = 112;
constexpr int kApplyButton = 113;
constexpr int kDefaultButton = 114;
constexpr int kHelpButton = 115;

// Video options.
constexpr int kModeList = 150;
constexpr int kCurrentModeLabel = 151;
constexpr int kFirstDepthButton = 152;  // 8 bit
constexpr int kLastDepthButton = 156;   // 32 bit
constexpr int kFirstDriverBox = 160;
constexpr int kLastDriverBox = 167;

// Password.
constexpr int kPasswordEnabledBox = 170;
constexpr int kChangePasswordButton = 171;

// Speed, stars, colours, objects.
constexpr int kSpeedBar = 190;
constexpr int kSlowestSpeed = 20;
constexpr int kStarCountField = 200;
constexpr int kRandomColorsButton = 402;
constexpr int kBlendColorsButton = 403;
constexpr int kObjectCountField = 602;

// Commands from these controls mark the dialog dirty before anything else:
// everything from the driver boxes to the last movement box.
constexpr int kFirstDirtyingControl = 160;
constexpr int kLastDirtyingControl = 708;

// A check box and the flag it shows.
struct FlagBox {
  int id;
  std::int16_t SaverSettings::*flag;
};

// 160 to 167: toggled by the code, they change the record at once.
extern const FlagBox kDriverBoxes[8];
constexpr int kDriverBoxCount = 8;
// The automatic boxes that "Apply" takes, in the order it takes them.
extern const FlagBox kAppliedBoxes[24];
constexpr int kAppliedBoxCount = 24;

// The bits per pixel a colour-depth button asks for; 0 for another number.
int depthButtonBits(int id);

// Every control from saverSettings, and the dialog clean afterwards.
void fillConfigDialog(HWND dialog);

#endif
