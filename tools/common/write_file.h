// Writing a build tool's output file whole, or saying why not.
#ifndef VORTALINE_TOOLS_WRITE_FILE_H
#define VORTALINE_TOOLS_WRITE_FILE_H

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace tools {

// False, with the reason on stderr, when the file could not be written whole,
// so the build fails instead of going on with a cut-off file.
inline bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::cerr << path << ": cannot be written\n";
    return false;
  }
  return true;
}

}  // namespace tools

#endif
