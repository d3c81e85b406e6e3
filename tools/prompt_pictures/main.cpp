// make_prompt_pictures: draws the password prompt's two pictures and writes
// them into a folder as pass.pag and pass2x.pag (Windows BMP files).
//
//   make_prompt_pictures folder
#include <iostream>
#include <string>

#include "bmp_writer.h"
#include "common/write_file.h"
#include "prompt_art.h"

namespace {

bool write(const std::string& path, int scale) {
  return tools::writeFile(path, prompt_pictures::encodeBmp(prompt_pictures::drawPromptPicture(scale)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_prompt_pictures folder\n";
    return 2;
  }
  const std::string folder = argv[1];
  return write(folder + "/pass.pag", 1) && write(folder + "/pass2x.pag", 2) ? 0 : 1;
}
