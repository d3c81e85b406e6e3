// make_icons: draws the programs' icons and writes them into a folder as
// vortalin.ico (the saver's) and mainicon.ico (the installer's).
//
//   make_icons folder
#include "icon_art.h"
#include "ico_writer.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

bool write(const std::string& path, const icons::Picture& picture) {
  const std::vector<unsigned char> bytes = icons::encodeIco(picture);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::cerr << path << ": cannot be written\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_icons folder\n";
    return 2;
  }
  const std::string folder = argv[1];
  const bool written = write(folder + "/vortalin.ico", icons::drawVortex()) &&
                       write(folder + "/mainicon.ico", icons::drawDiskette());
  return written ? 0 : 1;
}
