#include "parsed_script.h"

#include <fstream>

#include "setup/setup_script.h"

bool ParsedScript::operator==(const ParsedScript& other) const {
  return productName == other.productName && totalBytes == other.totalBytes && directories == other.directories &&
         pairs == other.pairs && diskPrompts == other.diskPrompts;
}

void PrintTo(const ParsedScript& script, std::ostream* os) {
  *os << "{name \"" << script.productName << "\", total " << script.totalBytes << ", dirs [";
  for (const auto& d : script.directories) *os << " \"" << d << "\"";
  *os << " ], pairs [";
  for (const auto& [source, destination] : script.pairs) *os << " \"" << source << "\"->\"" << destination << "\"";
  *os << " ], prompts [";
  for (const auto& [index, label] : script.diskPrompts) *os << " " << index << ":\"" << label << "\"";
  *os << " ]}";
}

ParsedScript parsedScript() {
  ParsedScript parsed;
  parsed.productName = setupScript.productName;
  parsed.totalBytes = setupScript.totalBytes;
  for (int i = 0; i < setupScript.directoryCount; ++i) parsed.directories.emplace_back(setupScript.directories[i]);
  for (int i = 0; i < setupScript.pairCount; ++i)
    parsed.pairs.emplace_back(setupScript.copyPairs[i].source, setupScript.copyPairs[i].destination);
  for (int i = 0; i < setupScript.diskPromptCount; ++i)
    parsed.diskPrompts.emplace_back(setupScript.diskPrompts[i].pairIndex, setupScript.diskPrompts[i].label);
  return parsed;
}

bool parseScriptText(const std::string& bytes) {
  {
    std::ofstream out("setup.xdt", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return parseSetupScript("setup.xdt");
}
