// rc2cpp: turns a .rc file into C++ tables at build time.
//
//   rc2cpp [-I folder]... input.rc -o output.cpp    write the C++ file
//   rc2cpp [-I folder]... --list input.rc           print what was read
//
// Icon files are looked for beside the .rc file, then in each -I folder.
// A fault in the .rc file is reported as "input.rc:LINE: message" with exit
// status 1; the output file is then not written.
#include "cpp_writer.h"
#include "listing.h"
#include "rc_parser.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int usage() {
  std::cerr << "usage: rc2cpp [-I folder]... input.rc -o output.cpp\n"
               "       rc2cpp [-I folder]... --list input.rc\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> searchPath;
  std::string input;
  std::string output;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "-I" && i + 1 < argc) {
      searchPath.push_back(argv[++i]);
    } else if (argument == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else if (argument == "--list") {
      list = true;
    } else if (!argument.empty() && argument[0] != '-' && input.empty()) {
      input = argument;
    } else {
      return usage();
    }
  }
  if (input.empty() || (list == !output.empty())) return usage();

  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << input << ": cannot be read\n";
    return 1;
  }
  std::stringstream source;
  source << in.rdbuf();

  rc::File file;
  try {
    file = rc::parse(input, source.str(), searchPath);
  } catch (const rc::Error& error) {
    std::cerr << input << ":" << error.line << ": " << error.what() << "\n";
    return 1;
  }

  if (list) {
    std::cout << rc::listing(file);
    return 0;
  }
  // Written beside and renamed, so that a failed run leaves no half file.
  const std::string partial = output + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << rc::writeCpp(file, output);
    if (!out.flush()) {
      std::cerr << output << ": cannot be written\n";
      std::remove(partial.c_str());
      return 1;
    }
  }
  if (std::rename(partial.c_str(), output.c_str()) != 0) {
    std::cerr << output << ": cannot be written\n";
    std::remove(partial.c_str());
    return 1;
  }
  return 0;
}
