// An IndexedPicture as a Windows BMP file: 8 bits per pixel with its
// palette, rows bottom-up and padded to four bytes, no compression.
#ifndef VORTALINE_TOOLS_PROMPT_PICTURES_BMP_WRITER_H
#define VORTALINE_TOOLS_PROMPT_PICTURES_BMP_WRITER_H

#include <vector>

#include "indexed_picture.h"

namespace prompt_pictures {

std::vector<unsigned char> encodeBmp(const IndexedPicture& picture);

}  // namespace prompt_pictures

#endif
