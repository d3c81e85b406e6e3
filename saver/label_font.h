// The font of the Letter and Number labels.
#ifndef VORTALINE_SAVER_LABEL_FONT_H
#define VORTALINE_SAVER_LABEL_FONT_H

class FTFace;
class GLTTFont;

// The TrueType face the labels are cut from, one of the saver's static
// objects (globals.cpp).
extern FTFace labelFace;

// Point size 20 on labelFace, made by the scene's set-up and kept until the
// process ends; null before that.
extern GLTTFont* labelFont;

#endif
