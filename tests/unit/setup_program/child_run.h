// A whole installer run in a process of its own. The installer ends its
// process itself (exit code 0 when its backdrop window goes, through the
// run-time's exit), so a test runs it in a child: expectations that fail in
// the child fail the test, and the parent gets the exit code and the files.
#ifndef VORTALINE_TESTS_SETUP_PROGRAM_CHILD_RUN_H
#define VORTALINE_TESTS_SETUP_PROGRAM_CHILD_RUN_H

#include <functional>
#include <string>

struct ChildResult {
  bool exited = false;  // false: killed by a signal, or the run was cut off
  int exitCode = -1;
  std::string how;  // for messages: "exit code 1", "signal 14", ...
};

// Runs body in a forked child and ends the child with its result (unless
// body ends the process itself). A child still running after a generous
// bound is killed, so a loop that never ends fails instead of hanging.
ChildResult runInChild(const std::function<int()>& body);

#endif
