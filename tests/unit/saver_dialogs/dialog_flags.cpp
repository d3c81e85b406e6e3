/*
 * Ties check box ids and captions to members of SaverSettings, in two tables split by when the
 * dialog stores a click. The tests use them as parameter lists and reach the flag through the
 * member pointer, as in saverSettings.*box.flag.
 */
#include "dialog_flags.h"

using S = SaverSettings;

// Built on the first call and kept for the rest of the run, so the reference stays valid for
// callers.
const std::vector<BoxFlag>& driverBoxes() {
  static const std::vector<BoxFlag> boxes = {
      {160, "Full screen DIB", &S::driverFullscreenDib}, {161, "VESA VBE 2.0", &S::driverVbe},
      {162, "VESA VBE/AF", &S::driverVbeAf},             {163, "Standard VGA", &S::driverVga},
      {164, "Mode X", &S::driverModeX},                  {165, "DirectDraw", &S::driverDirectDraw},
      {166, "WinDirect", &S::driverWinDirect},           {167, "Linear", &S::driverLinear},
  };
  return boxes;
}

// 602 is missing from the ids because it is the edit field for the object count, not a check box.
const std::vector<BoxFlag>& appliedBoxes() {
  static const std::vector<BoxFlag> boxes = {
      {201, "Rotate stars", &S::rotateStars},    {400, "Color cycling", &S::colorCycling},
      {500, "Square", &S::showSquares},          {501, "Triangle", &S::showTriangles},
      {502, "Donuts", &S::showDonuts},           {503, "Letters", &S::showLetters},
      {504, "Numbers", &S::showNumbers},         {505, "Spheres", &S::showSpheres},
      {506, "Cones", &S::showCones},             {507, "Cubes", &S::showCubes},
      {600, "Shiny objects", &S::shinyObjects},  {601, "Transparency", &S::transparency},
      {603, "X", &S::rotateX},                   {604, "Y", &S::rotateY},
      {605, "Z", &S::rotateZ},                   {700, "Clover", &S::moveClover},
      {701, "Swirl", &S::moveSwirl},             {702, "Bounce", &S::moveBounce},
      {703, "Bounce Swirl", &S::moveBounceSwirl}, {704, "Rotate Large", &S::moveRotateLarge},
      {705, "Rotate Small", &S::moveRotateSmall}, {706, "Warp", &S::moveWarp},
      {707, "T Spin", &S::moveTSpin},            {708, "Bounce Swirl 2", &S::moveBounceSwirl2},
  };
  return boxes;
}
