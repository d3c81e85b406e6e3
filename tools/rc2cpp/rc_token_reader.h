// Reading a token stream: the look-ahead, the expectations that fail with
// the .rc line, and the two shapes every statement is built from: operands
// and styles.
#ifndef VORTALINE_TOOLS_RC2CPP_RC_TOKEN_READER_H
#define VORTALINE_TOOLS_RC2CPP_RC_TOKEN_READER_H

#include "rc_lexer.h"
#include "rc_model.h"

#include <string>
#include <utility>
#include <vector>

namespace rc {

std::string upperCase(std::string text);
// How a token is named in a message: 'NAME', a string, end of file.
std::string describe(const Token& token);

class TokenReader {
 protected:
  explicit TokenReader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  const Token& peek(std::size_t ahead = 0) const;
  const Token& take();
  static bool isKeyword(const Token& token, const char* keyword);
  static bool isPunct(const Token& token, char c);
  [[noreturn]] static void fail(const Token& token, const std::string& message);

  void expectComma(const char* before);
  std::string expectString(const char* what);
  int expectNumber(const char* what);
  // One operand as C++ text: a name, a number, or a parenthesised expression.
  std::string primary(const char* what);
  // term { '|' term }, each term optionally preceded by NOT.
  Style style(const std::string& base, const char* what);

 private:
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
};

}  // namespace rc

#endif
