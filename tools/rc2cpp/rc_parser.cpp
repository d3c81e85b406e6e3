#include "rc_parser.h"

#include "rc_lexer.h"
#include "rc_token_reader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

namespace rc {
namespace {

// The short control statements and what they stand for. Their styles are
// added to these defaults; NOT takes a default away.
struct ShortControl {
  const char* keyword;
  bool hasText;
  const char* className;
  const char* defaultStyle;
};

const ShortControl kShortControls[] = {
    {"PUSHBUTTON", true, "button", "BS_PUSHBUTTON | WS_TABSTOP"},
    {"DEFPUSHBUTTON", true, "button", "BS_DEFPUSHBUTTON | WS_TABSTOP"},
    {"CHECKBOX", true, "button", "BS_CHECKBOX | WS_TABSTOP"},
    {"AUTOCHECKBOX", true, "button", "BS_AUTOCHECKBOX | WS_TABSTOP"},
    {"RADIOBUTTON", true, "button", "BS_RADIOBUTTON | WS_TABSTOP"},
    {"AUTORADIOBUTTON", true, "button", "BS_AUTORADIOBUTTON | WS_TABSTOP"},
    {"GROUPBOX", true, "button", "BS_GROUPBOX"},
    {"LTEXT", true, "static", "SS_LEFT | WS_GROUP"},
    {"CTEXT", true, "static", "SS_CENTER | WS_GROUP"},
    {"RTEXT", true, "static", "SS_RIGHT | WS_GROUP"},
    {"EDITTEXT", false, "edit", "ES_LEFT | WS_BORDER | WS_TABSTOP"},
    {"LISTBOX", false, "listbox", "LBS_NOTIFY | WS_BORDER"},
    {"SCROLLBAR", false, "scrollbar", "SBS_HORZ"},
};

const char* const kPredefinedClasses[] = {"button", "edit", "static", "listbox", "scrollbar", "combobox"};
const char* const kMemoryOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL"};
constexpr const char* kChildStyle = "WS_CHILD | WS_VISIBLE";
constexpr const char* kDialogDefaultStyle = "WS_POPUP | WS_BORDER | WS_SYSMENU";

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A .ico file: reserved 0, type 1, at least one image whose directory entry
// fits the file.
bool looksLikeIcon(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < 6) return false;
  const unsigned reserved = bytes[0] | bytes[1] << 8;
  const unsigned type = bytes[2] | bytes[3] << 8;
  const unsigned count = bytes[4] | bytes[5] << 8;
  return reserved == 0 && type == 1 && count > 0 && bytes.size() >= 6 + 16 * static_cast<std::size_t>(count);
}

class Parser : TokenReader {
 public:
  Parser(const std::string& path, const std::string& source, const std::vector<std::string>& searchPath)
      : TokenReader(tokenize(source)), searchPath_(searchPath) {
    file_.path = path;
    searchPath_.insert(searchPath_.begin(), folderOf(path));
  }

  File run() {
    while (peek().kind != TokenKind::End) resource();
    return file_;
  }

 private:
  void skipMemoryOptions() {
    while (peek().kind == TokenKind::Name &&
           std::find(std::begin(kMemoryOptions), std::end(kMemoryOptions), upperCase(peek().text)) !=
               std::end(kMemoryOptions)) {
      take();
    }
  }

  void resource() {
    const Token& nameToken = take();
    if (nameToken.kind == TokenKind::Number) fail(nameToken, "numeric resource names are not supported; give it a name");
    if (nameToken.kind != TokenKind::Name && nameToken.kind != TokenKind::String) {
      fail(nameToken, "expected a resource name, found " + describe(nameToken));
    }
    const Token& type = take();
    if (isKeyword(type, "DIALOG") || isKeyword(type, "DIALOGEX")) {
      dialog(nameToken, isKeyword(type, "DIALOGEX"));
    } else if (isKeyword(type, "ICON")) {
      icon(nameToken);
    } else {
      fail(type, "unsupported resource type " + describe(type) + " (DIALOG, DIALOGEX and ICON are)");
    }
  }

  void checkUnique(std::map<std::string, int>& seen, const Token& name, const char* kind) {
    auto [where, added] = seen.emplace(upperCase(name.text), name.line);
    if (!added) fail(name, std::string(kind) + " '" + name.text + "' is already defined at line " + std::to_string(where->second));
  }

  void icon(const Token& nameToken) {
    checkUnique(icons_, nameToken, "icon");
    skipMemoryOptions();
    const Token& fileToken = peek();
    const std::string file = expectString("the icon's file name");
    Icon made;
    made.line = nameToken.line;
    made.name = nameToken.text;
    bool found = false;
    for (const std::string& folder : searchPath_) {
      const std::string candidate = !file.empty() && file[0] == '/' ? file : folder + "/" + file;
      if (readFile(candidate, made.bytes)) {
        made.path = candidate;
        found = true;
        break;
      }
    }
    if (!found) fail(fileToken, "icon file '" + file + "' not found");
    if (!looksLikeIcon(made.bytes)) fail(fileToken, "'" + file + "' is not an icon file");
    file_.icons.push_back(std::move(made));
  }

  void dialog(const Token& nameToken, bool extended) {
    checkUnique(dialogs_, nameToken, "dialog");
    Dialog made;
    made.line = nameToken.line;
    made.name = nameToken.text;
    skipMemoryOptions();
    made.x = expectNumber("x");
    expectComma("y");
    made.y = expectNumber("y");
    expectComma("width");
    made.width = expectNumber("width");
    expectComma("height");
    made.height = expectNumber("height");
    if (extended && isPunct(peek(), ',')) {
      take();
      primary("a help id");
    }
    bool styled = false;
    while (!isKeyword(peek(), "BEGIN") && !isPunct(peek(), '{')) {
      const Token& statement = take();
      if (isKeyword(statement, "STYLE")) {
        made.styleLine = statement.line;
        made.style = style("0", "a style");
        styled = true;
      } else if (isKeyword(statement, "EXSTYLE")) {
        made.exStyle = style("0", "an extended style");
      } else if (isKeyword(statement, "CAPTION")) {
        made.caption = expectString("the caption");
        made.hasCaption = true;
      } else if (isKeyword(statement, "FONT")) {
        made.fontPointSize = expectNumber("the font's point size");
        expectComma("the font's name");
        made.fontName = expectString("the font's name");
        made.hasFont = true;
        // DIALOGEX: weight, italic, character set.
        for (int extra = 0; extended && extra < 3 && isPunct(peek(), ','); ++extra) {
          take();
          expectNumber("a font attribute");
        }
      } else if (statement.kind == TokenKind::End) {
        fail(statement, "dialog '" + made.name + "' has no BEGIN");
      } else {
        fail(statement, "unsupported dialog statement " + describe(statement));
      }
    }
    if (!styled) {
      made.styleLine = nameToken.line;
      made.style.base = kDialogDefaultStyle;
    }
    // As the resource compiler does: a caption implies its bar, a font the
    // flag that says the template names one.
    if (made.hasCaption) made.style.terms.push_back({false, "WS_CAPTION"});
    if (made.hasFont) made.style.terms.push_back({false, "DS_SETFONT"});
    const bool braces = isPunct(take(), '{');
    while (true) {
      const Token& token = peek();
      if (braces ? isPunct(token, '}') : isKeyword(token, "END")) {
        take();
        break;
      }
      if (token.kind == TokenKind::End) fail(token, "dialog '" + made.name + "' is not closed by " + (braces ? "'}'" : "END"));
      made.controls.push_back(control(extended));
    }
    file_.dialogs.push_back(std::move(made));
  }

  void placeAndSize(Control& made) {
    made.x = expectNumber("x");
    expectComma("y");
    made.y = expectNumber("y");
    expectComma("width");
    made.width = expectNumber("width");
    expectComma("height");
    made.height = expectNumber("height");
  }

  std::string className() {
    const Token& token = peek();
    std::string name;
    if (token.kind == TokenKind::String) {
      name = take().text;
    } else if (token.kind == TokenKind::Name) {
      name = take().text;
      if (std::find(std::begin(kPredefinedClasses), std::end(kPredefinedClasses), lower(name)) ==
          std::end(kPredefinedClasses)) {
        fail(token, "unknown control class " + describe(token) + "; quote a class name of your own");
      }
    } else {
      fail(token, "expected the control's class, found " + describe(token));
    }
    // The system's classes are known whatever the case; keep them in one.
    const std::string folded = lower(name);
    if (std::find(std::begin(kPredefinedClasses), std::end(kPredefinedClasses), folded) !=
        std::end(kPredefinedClasses)) {
      return folded;
    }
    return name;
  }

  Control control(bool extended) {
    const Token& keyword = take();
    Control made;
    made.line = keyword.line;
    if (isKeyword(keyword, "CONTROL")) {
      made.text = expectString("the control's text");
      expectComma("the id");
      made.id = primary("the control's id");
      expectComma("the class");
      made.className = className();
      expectComma("the style");
      made.style = style(kChildStyle, "a style");
      expectComma("x");
      placeAndSize(made);
      if (isPunct(peek(), ',')) {
        take();
        made.exStyle = style("0", "an extended style");
      }
    } else {
      const ShortControl* kind = nullptr;
      for (const ShortControl& candidate : kShortControls) {
        if (isKeyword(keyword, candidate.keyword)) kind = &candidate;
      }
      if (kind == nullptr) fail(keyword, "unknown control statement " + describe(keyword));
      made.className = kind->className;
      if (kind->hasText) {
        made.text = expectString("the control's text");
        expectComma("the id");
      }
      made.id = primary("the control's id");
      expectComma("x");
      placeAndSize(made);
      const std::string base = std::string(kChildStyle) + " | " + kind->defaultStyle;
      made.style.base = base;
      if (isPunct(peek(), ',')) {
        take();
        made.style = style(base, "a style");
        if (isPunct(peek(), ',')) {
          take();
          made.exStyle = style("0", "an extended style");
        }
      }
    }
    if (extended && isPunct(peek(), ',')) {
      take();
      primary("a help id");
    }
    return made;
  }

  std::vector<std::string> searchPath_;
  File file_;
  std::map<std::string, int> dialogs_;
  std::map<std::string, int> icons_;
};

}  // namespace

File parse(const std::string& path, const std::string& source, const std::vector<std::string>& searchPath) {
  return Parser(path, source, searchPath).run();
}

}  // namespace rc
