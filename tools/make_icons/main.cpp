// make_icons: draws the programs' icons and writes them into a folder as
// vortalin.ico (the saver's) and mainicon.ico (the installer's).
//
//   make_icons folder
#include <iostream>
#include <string>

#include "common/write_file.h"
#include "icon_art.h"
#include "ico_writer.h"

namespace {

bool write(const std::string& path, const icons::Picture& picture) {
  return tools::writeFile(path, icons::encodeIco(picture));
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
