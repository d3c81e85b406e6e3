#include "exit_seam.h"

#include <csetjmp>

#include "fuzz_support.h"

namespace {

enum class Watch { Off, Forbidden, Caught };

Watch watch = Watch::Off;
std::jmp_buf backToCatcher;
int caughtCode = 0;

}  // namespace

extern "C" [[noreturn]] void __real_exit(int code);

extern "C" [[noreturn]] void __wrap_exit(int code) {
  switch (watch) {
    case Watch::Off: __real_exit(code);
    case Watch::Forbidden: fuzz::fail(__FILE__, __LINE__, "nothing but losing the focus ends the process");
    case Watch::Caught: break;
  }
  caughtCode = code;
  watch = Watch::Forbidden;
  std::longjmp(backToCatcher, 1);
}

namespace exit_seam {

void beginInput() { watch = Watch::Forbidden; }
void endInput() { watch = Watch::Off; }

Outcome catchExit(void (*call)(void* data), void* data) {
  watch = Watch::Caught;
  if (setjmp(backToCatcher) != 0) return Outcome{true, caughtCode};
  call(data);
  watch = Watch::Forbidden;
  return Outcome{};
}

}  // namespace exit_seam
