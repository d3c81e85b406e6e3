#include "rc_token_reader.h"

#include <algorithm>
#include <cctype>

namespace rc {

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string describe(const Token& token) {
  switch (token.kind) {
    case TokenKind::End: return "end of file";
    case TokenKind::String: return "a string";
    default: return "'" + token.text + "'";
  }
}

const Token& TokenReader::peek(std::size_t ahead) const {
  return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
}

const Token& TokenReader::take() {
  const Token& token = peek();
  if (token.kind != TokenKind::End) ++at_;
  return token;
}

bool TokenReader::isKeyword(const Token& token, const char* keyword) {
  return token.kind == TokenKind::Name && upperCase(token.text) == keyword;
}

bool TokenReader::isPunct(const Token& token, char c) {
  return token.kind == TokenKind::Punct && token.text.size() == 1 && token.text[0] == c;
}

void TokenReader::fail(const Token& token, const std::string& message) { throw Error(token.line, message); }

void TokenReader::expectComma(const char* before) {
  if (!isPunct(peek(), ',')) fail(peek(), std::string("expected ',' before ") + before + ", found " + describe(peek()));
  take();
}

std::string TokenReader::expectString(const char* what) {
  if (peek().kind != TokenKind::String) fail(peek(), std::string("expected ") + what + " in quotes, found " + describe(peek()));
  return take().text;
}

int TokenReader::expectNumber(const char* what) {
  bool negative = false;
  if (isPunct(peek(), '-')) {
    take();
    negative = true;
  }
  if (peek().kind != TokenKind::Number) fail(peek(), std::string("expected ") + what + ", found " + describe(peek()));
  const std::string& digits = take().text;
  const bool hex = digits.size() > 1 && (digits[1] == 'x' || digits[1] == 'X');
  const long long value = std::stoll(digits, nullptr, hex ? 16 : 10);
  if (value > 0x7FFFFFFF) fail(peek(), std::string(what) + " is too large");
  return static_cast<int>(negative ? -value : value);
}

std::string TokenReader::primary(const char* what) {
  const Token& token = peek();
  if (isPunct(token, '-') && peek(1).kind == TokenKind::Number) {
    take();
    return "-" + take().text;
  }
  if (token.kind == TokenKind::Name || token.kind == TokenKind::Number) return take().text;
  if (isPunct(token, '(')) {
    std::string text;
    int depth = 0;
    do {
      const Token& part = take();
      if (part.kind == TokenKind::End) fail(token, "unbalanced parentheses");
      if (part.kind == TokenKind::String) fail(part, "a string cannot be part of an expression");
      if (isPunct(part, '(')) ++depth;
      if (isPunct(part, ')')) --depth;
      if (!text.empty()) text += ' ';
      text += part.text;
    } while (depth > 0);
    return text;
  }
  fail(token, std::string("expected ") + what + ", found " + describe(token));
}

Style TokenReader::style(const std::string& base, const char* what) {
  Style result;
  result.base = base;
  while (true) {
    const bool removed = isKeyword(peek(), "NOT");
    if (removed) take();
    result.terms.push_back({removed, primary(what)});
    if (!isPunct(peek(), '|')) break;
    take();
  }
  return result;
}

}  // namespace rc
