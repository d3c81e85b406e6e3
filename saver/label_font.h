// The font of the Letter and Number labels.
#ifndef VORTALINE_SAVER_LABEL_FONT_H
#define VORTALINE_SAVER_LABEL_FONT_H

class GLTTFont;

// Point size 20 on labelFace, made by the scene's set-up and kept until the
// process ends; null before that.
extern GLTTFont* labelFont;

#endif
