// What a parse left in setupScript, as plain values a test can compare.
#ifndef VORTALINE_TESTS_PARSED_SCRIPT_H
#define VORTALINE_TESTS_PARSED_SCRIPT_H

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct ParsedScript {
  std::string productName;
  std::int32_t totalBytes = 0;
  std::vector<std::string> directories;
  std::vector<std::pair<std::string, std::string>> pairs;  // source, destination
  std::vector<std::pair<std::int32_t, std::string>> diskPrompts;

  bool operator==(const ParsedScript& other) const;
};
void PrintTo(const ParsedScript& script, std::ostream* os);

// The counted entries of setupScript.
ParsedScript parsedScript();

// Writes `bytes` as "setup.xdt" in the current directory and parses it.
bool parseScriptText(const std::string& bytes);

#endif
