#include "listing.h"

#include "cpp_writer.h"

namespace rc {
namespace {

// The style as the .rc means it, without the casts of the C++ form.
std::string styleText(const Style& style) {
  std::string text = style.base;
  for (const StyleTerm& term : style.terms) text += (term.removed ? " | NOT " : " | ") + term.text;
  return text;
}

std::string place(int x, int y, int width, int height) {
  return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

std::string listing(const File& file) {
  std::string text;
  for (const Dialog& dialog : file.dialogs) {
    text += "dialog " + dialog.name + " " + place(dialog.x, dialog.y, dialog.width, dialog.height) +
            " caption " + quoted(dialog.caption) + " font " +
            (dialog.hasFont ? std::to_string(dialog.fontPointSize) + " " + quoted(dialog.fontName) : "none") +
            " style " + styleText(dialog.style) + " exstyle " + styleText(dialog.exStyle) + "\n";
    for (const Control& control : dialog.controls) {
      text += "  control " + control.id + " " + control.className + " " + quoted(control.text) + " " +
              place(control.x, control.y, control.width, control.height) + " style " + styleText(control.style) +
              " exstyle " + styleText(control.exStyle) + "\n";
    }
  }
  for (const Icon& icon : file.icons) {
    text += "icon " + icon.name + " " + std::to_string(icon.bytes.size()) + " bytes\n";
  }
  return text;
}

}  // namespace rc
