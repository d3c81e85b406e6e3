// Sees the run-time's exit that the focus handler ends the process with,
// without ending the process. The target links with -Wl,--wrap=exit, so
// every call of exit in the program comes to __wrap_exit instead:
// - outside an input (libFuzzer's own calls) it goes on to the real exit;
// - while catchExit runs a handler, it notes the code and jumps back out of
//   the handler, whose remaining steps never run, as they never would;
// - anywhere else within an input it is a finding: nothing else in the
//   saver may end the process.
// The saver itself is built as it ships; only this program's link differs.
#ifndef VORTALINE_FUZZ_INPUT_HANDLERS_EXIT_SEAM_H
#define VORTALINE_FUZZ_INPUT_HANDLERS_EXIT_SEAM_H

namespace exit_seam {

// Within an input: an exit outside catchExit is a finding.
void beginInput();
void endInput();

struct Outcome {
  bool exited = false;
  int code = 0;
};

// Calls call(data). The frames between here and the exit are left behind by
// a jump, so call must hold nothing that needs destroying.
Outcome catchExit(void (*call)(void* data), void* data);

}  // namespace exit_seam

#endif
