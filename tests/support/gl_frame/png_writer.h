// Frames saved as PNG files, for people to look at.
#ifndef VORTALINE_TESTS_GL_FRAME_PNG_WRITER_H
#define VORTALINE_TESTS_GL_FRAME_PNG_WRITER_H

#include <string>
#include <vector>

// rgbTopRowFirst: width * height pixels of 3 bytes. True when the whole file
// was written and closed.
bool savePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgbTopRowFirst);

#endif
