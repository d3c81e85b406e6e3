// The four message-box icons, drawn in 32 x 32 pixels.
#ifndef VORTALINE_WIN32_FLTK_ICONS_H
#define VORTALINE_WIN32_FLTK_ICONS_H

#include <windows.h>

namespace fltkview {

enum class MessageIcon { NoIcon, Error, Warning, Information, Question };

MessageIcon iconOf(UINT style);
void drawMessageIcon(MessageIcon icon, int x, int y);

}  // namespace fltkview

#endif
