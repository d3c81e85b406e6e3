// What the converter reads from a .rc file: dialog templates and icons, with
// the .rc line of each part so that messages and #line can point at it.
#ifndef VORTALINE_TOOLS_RC2CPP_RC_MODEL_H
#define VORTALINE_TOOLS_RC2CPP_RC_MODEL_H

#include <stdexcept>
#include <string>
#include <vector>

namespace rc {

// A style as written: the statement's default bits, then each term in order,
// added with | or, after NOT, taken away. Terms stay C++ text, so that the
// compiler of the generated file checks every constant.
struct StyleTerm {
  bool removed;
  std::string text;
};

struct Style {
  std::string base = "0";
  std::vector<StyleTerm> terms;
  bool empty() const { return base == "0" && terms.empty(); }
};

struct Control {
  int line = 0;
  std::string id;  // C++ expression, usually a number
  std::string className;
  std::string text;
  int x = 0, y = 0, width = 0, height = 0;
  Style style;
  Style exStyle;
};

struct Dialog {
  int line = 0;
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  bool hasCaption = false;
  std::string caption;
  bool hasFont = false;
  std::string fontName;
  int fontPointSize = 0;
  Style style;
  int styleLine = 0;
  Style exStyle;
  std::vector<Control> controls;
};

struct Icon {
  int line = 0;
  std::string name;
  std::string path;  // where the file was found
  std::vector<unsigned char> bytes;
};

struct File {
  std::string path;
  std::vector<Dialog> dialogs;
  std::vector<Icon> icons;
};

// A fault in the .rc file, reported as "file.rc:LINE: message".
struct Error : std::runtime_error {
  Error(int atLine, const std::string& message) : std::runtime_error(message), line(atLine) {}
  int line;
};

}  // namespace rc

#endif
