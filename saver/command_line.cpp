#include "saver/command_line.h"

namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsFolded(const char* text, const char* lowerCase) {
  while (*text != '\0' && foldAscii(*text) == *lowerCase) {
    ++text;
    ++lowerCase;
  }
  return *text == '\0' && *lowerCase == '\0';
}

}  // namespace

const char* saverArgument(const char* commandLine) {
  if (commandLine == nullptr) return "";
  const char* at = commandLine;
  while (*at != '\0' && *at != ' ') ++at;
  while (*at == ' ') ++at;
  return at;
}

ModeChoice chooseMode(const char* argument) {
  if (argument == nullptr) argument = "";
  if ((argument[0] == '/' && foldAscii(argument[1]) == 's') || equalsFolded(argument, "-s") ||
      equalsFolded(argument, "s"))
    return {RunMode::Saver, 0};
  if (equalsFolded(argument, "/c") || equalsFolded(argument, "-c") || equalsFolded(argument, "c"))
    return {RunMode::Configuration, 1};
  return {RunMode::Configuration, 0};
}
