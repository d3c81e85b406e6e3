#include "rc_lexer.h"

#include "rc_model.h"

#include <cctype>

namespace rc {
namespace {

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Lexer {
 public:
  explicit Lexer(const std::string& source) : source_(source) {}

  std::vector<Token> run() {
    std::vector<Token> tokens;
    while (true) {
      skipBlanks();
      if (at_ >= source_.size()) break;
      tokens.push_back(next());
    }
    tokens.push_back({TokenKind::End, "", line_});
    return tokens;
  }

 private:
  char peek(std::size_t ahead = 0) const {
    return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0';
  }

  void skipBlanks() {
    while (at_ < source_.size()) {
      const char c = source_[at_];
      if (c == '\n') {
        ++line_;
        ++at_;
        atLineStart_ = true;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++at_;
      } else if (c == '/' && peek(1) == '/') {
        while (at_ < source_.size() && source_[at_] != '\n') ++at_;
      } else if (c == '/' && peek(1) == '*') {
        const int opened = line_;
        at_ += 2;
        while (at_ < source_.size() && !(source_[at_] == '*' && peek(1) == '/')) {
          if (source_[at_] == '\n') ++line_;
          ++at_;
        }
        if (at_ >= source_.size()) throw Error(opened, "unterminated comment");
        at_ += 2;
      } else if (c == '#' && atLineStart_) {
        directive();
      } else {
        return;
      }
    }
  }

  // Only the directives that do not change the meaning of what follows.
  void directive() {
    std::size_t end = source_.find('\n', at_);
    if (end == std::string::npos) end = source_.size();
    std::string text = source_.substr(at_ + 1, end - at_ - 1);
    std::size_t word = text.find_first_not_of(" \t");
    std::string name;
    for (std::size_t i = word; i != std::string::npos && i < text.size() && isNameChar(text[i]); ++i) {
      name += text[i];
    }
    if (name != "include" && name != "pragma") {
      throw Error(line_, "preprocessor directive '#" + name + "' is not supported");
    }
    at_ = end;
  }

  Token next() {
    atLineStart_ = false;
    const char c = source_[at_];
    if (c == '"') return string();
    if (isNameStart(c)) {
      const std::size_t from = at_;
      while (at_ < source_.size() && isNameChar(source_[at_])) ++at_;
      return {TokenKind::Name, source_.substr(from, at_ - from), line_};
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      const std::size_t from = at_;
      if (c == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
        at_ += 2;
        if (hexValue(peek()) < 0) throw Error(line_, "malformed hexadecimal number");
        while (hexValue(peek()) >= 0) ++at_;
      } else {
        while (std::isdigit(static_cast<unsigned char>(peek()))) ++at_;
      }
      while (peek() == 'L' || peek() == 'l' || peek() == 'U' || peek() == 'u') ++at_;
      if (isNameChar(peek())) throw Error(line_, "malformed number");
      return {TokenKind::Number, source_.substr(from, at_ - from), line_};
    }
    static const std::string kPunct = ",|(){}~+-&*/<>";
    if (kPunct.find(c) != std::string::npos) {
      ++at_;
      return {TokenKind::Punct, std::string(1, c), line_};
    }
    throw Error(line_, std::string("unexpected character '") + c + "'");
  }

  Token string() {
    const int line = line_;
    ++at_;  // the opening quote
    std::string bytes;
    while (true) {
      if (at_ >= source_.size() || source_[at_] == '\n') throw Error(line, "unterminated string");
      const char c = source_[at_++];
      if (c == '"') {
        if (peek() == '"') {  // "" is a quote inside the text
          bytes += '"';
          ++at_;
          continue;
        }
        break;
      }
      if (c != '\\') {
        bytes += c;
        continue;
      }
      bytes += escape(line);
    }
    return {TokenKind::String, bytes, line};
  }

  char escape(int line) {
    if (at_ >= source_.size()) throw Error(line, "unterminated string");
    const char c = source_[at_++];
    switch (c) {
      case 'n': return '\n';
      case 't': return '\t';
      case 'r': return '\r';
      case 'a': return '\a';
      case 'b': return '\b';
      case 'f': return '\f';
      case 'v': return '\v';
      case '\\': return '\\';
      case '"': return '"';
      case '\'': return '\'';
      case 'x': case 'X': {
        int value = 0, digits = 0;
        while (digits < 2 && hexValue(peek()) >= 0) value = value * 16 + hexValue(source_[at_++]), ++digits;
        if (digits == 0) throw Error(line, "\\x without hexadecimal digits");
        return static_cast<char>(value);
      }
      default:
        if (c >= '0' && c <= '7') {
          int value = c - '0', digits = 1;
          while (digits < 3 && peek() >= '0' && peek() <= '7') value = value * 8 + (source_[at_++] - '0'), ++digits;
          if (value > 255) throw Error(line, "octal escape out of range");
          return static_cast<char>(value);
        }
        throw Error(line, std::string("unknown escape '\\") + c + "' in string");
    }
  }

  const std::string& source_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool atLineStart_ = true;
};

}  // namespace

std::vector<Token> tokenize(const std::string& source) { return Lexer(source).run(); }

}  // namespace rc
