// A picture as a .ico file: one 32 x 32 image, 4 bits per pixel with the
// 16-colour palette, and the AND mask that makes kTransparent see-through.
#ifndef VORTALINE_TOOLS_MAKE_ICONS_ICO_WRITER_H
#define VORTALINE_TOOLS_MAKE_ICONS_ICO_WRITER_H

#include "icon_art.h"

#include <vector>

namespace icons {

std::vector<unsigned char> encodeIco(const Picture& picture);

}  // namespace icons

#endif
