// How the saver reads its command line: the argument behind the program's
// name, and the mode it asks for.
#ifndef VORTALINE_SAVER_COMMAND_LINE_H
#define VORTALINE_SAVER_COMMAND_LINE_H

enum class RunMode { Saver, Configuration };

struct ModeChoice {
  RunMode mode;
  int exitCode;  // what configuration mode ends with; saver mode decides its own
};

// The text behind the first blank of the whole command line, every blank
// from there on skipped; empty when the line is null, empty or has no blank.
// Only the blank separates, wherever it stands (inside a quoted path too).
const char* saverArgument(const char* commandLine);

// Saver mode for "/s" followed by anything, or exactly "-s" or "s";
// configuration mode ending with 1 for exactly "/c", "-c" or "c"; every other
// argument (the empty one included) configuration mode ending with 0. Only
// the letters A to Z fold to lower case.
ModeChoice chooseMode(const char* argument);

#endif
