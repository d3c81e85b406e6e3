// The password prompt's pictures: a small window in the grey of the
// configuration dialog, a navy caption bar with a padlock and "Password", and
// a sunken white field that holds the row of dots the saver draws into it.
// Scale 1 gives pass.pag (184 x 36), scale 2 pass2x.pag (370 x 72).
#ifndef VORTALINE_TOOLS_PROMPT_PICTURES_PROMPT_ART_H
#define VORTALINE_TOOLS_PROMPT_PICTURES_PROMPT_ART_H

#include "indexed_picture.h"

namespace prompt_pictures {

struct PromptLayout {
  int width;
  int height;
  // The white inside of the field, both ends included.
  int fieldLeft;
  int fieldTop;
  int fieldRight;
  int fieldBottom;
};

PromptLayout promptLayout(int scale);
IndexedPicture drawPromptPicture(int scale);

}  // namespace prompt_pictures

#endif
