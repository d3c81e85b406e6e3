// Tokens of the .rc subset: names, numbers, strings (escapes decoded) and
// punctuation. Comments and #include/#pragma lines are skipped.
#ifndef VORTALINE_TOOLS_RC2CPP_RC_LEXER_H
#define VORTALINE_TOOLS_RC2CPP_RC_LEXER_H

#include <string>
#include <vector>

namespace rc {

enum class TokenKind { Name, Number, String, Punct, End };

struct Token {
  TokenKind kind;
  std::string text;  // strings: the decoded bytes; numbers: as written
  int line;
};

// Throws rc::Error for a fault in the text.
std::vector<Token> tokenize(const std::string& source);

}  // namespace rc

#endif
