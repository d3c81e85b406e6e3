#include "saver/config_controls.h"

#include "platform/kit/kit.h"
#include "saver/config_dialog.h"

using S = SaverSettings;

const FlagBox kDriverBoxes[kDriverBoxCount] = {
    {160, &S::driverFullscreenDib}, {161, &S::driverVbe},        {162, &S::driverVbeAf},
    {163, &S::driverVga},           {164, &S::driverModeX},      {165, &S::driverDirectDraw},
    {166, &S::driverWinDirect},     {167, &S::driverLinear},
};

const FlagBox kAppliedBoxes[kAppliedBoxCount] = {
    {201, &S::rotateStars},     {400, &S::colorCycling},     {500, &S::showSquares},     {501, &S::showTriangles},
    {502, &S::showDonuts},      {503, &S::showLetters},      {504, &S::showNumbers},     {505, &S::showSpheres},
    {506, &S::showCones},       {507, &S::showCubes},        {600, &S::shinyObjects},    {601, &S::transparency},
    {603, &S::rotateX},         {604, &S::rotateY},          {605, &S::rotateZ},         {700, &S::moveClover},
    {701, &S::moveSwirl},       {702, &S::moveBounce},       {703, &S::moveBounceSwirl}, {704, &S::moveRotateLarge},
    {705, &S::moveRotateSmall}, {706, &S::moveWarp},         {707, &S::moveTSpin},       {708, &S::moveBounceSwirl2},
};

int depthButtonBits(int id) {
  switch (id) {
    case 152: return 8;
    case 153: return 15;
    case 154: return 16;
    case 155: return 24;
    case 156: return 32;
    default: return 0;
  }
}

namespace {

void showFlag(HWND dialog, const FlagBox& box) {
  CheckDlgButton(dialog, box.id, saverSettings.*box.flag == 1 ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

void fillConfigDialog(HWND dialog) {
  S& s = saverSettings;
  // A choice outside its group (a foreign settings file) leaves every
  // button of the group unchecked.
  CheckRadioButton(dialog, kFirstDepthButton, kLastDepthButton, s.colorDepthId);
  fillModeList(dialog);
  SetDlgItemTextA(dialog, kCurrentModeLabel, queryModeName(s.modeNumber));
  pendingMode = s.modeNumber;
  for (const FlagBox& box : kDriverBoxes) showFlag(dialog, box);
  bool password = s.passwordEnabled != 0;
  CheckDlgButton(dialog, kPasswordEnabledBox, password ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kChangePasswordButton), password ? TRUE : FALSE);
  HWND speedBar = GetDlgItem(dialog, kSpeedBar);
  SetScrollRange(speedBar, SB_CTL, 0, kSlowestSpeed, FALSE);
  SetScrollPos(speedBar, SB_CTL, s.speed, FALSE);
  SetDlgItemInt(dialog, kStarCountField, static_cast<UINT>(s.starCount), TRUE);
  CheckRadioButton(dialog, kRandomColorsButton, kBlendColorsButton, s.colorMode);
  for (const FlagBox& box : kAppliedBoxes) showFlag(dialog, box);
  SetDlgItemInt(dialog, kObjectCountField, static_cast<UINT>(s.objectCount), TRUE);
  // The texts set above have sent their change notifications by now.
  setDirty(dialog, 0);
}
