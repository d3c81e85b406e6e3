// A configuration dialog that ends as soon as it starts, for tests of the
// start-up that need to know only that, and how, the dialog was run. Its
// configDialogProc stands in for the real one, which this test program never
// links (nothing it uses lives beside that in config_dialog.cpp); the real
// dialog runs in its own tests and, through build/vortalin /c, end to end.
#ifndef VORTALINE_TESTS_SAVER_PROGRAM_STUB_CONFIG_DIALOG_H
#define VORTALINE_TESTS_SAVER_PROGRAM_STUB_CONFIG_DIALOG_H

#include <windows.h>

#include <string>

namespace saver_program_test {

struct DialogRun {
  int runs = 0;
  HWND owner = nullptr;
  LPARAM initParam = -1;
  std::string caption;
};

// What the dialog saw since the last reset.
DialogRun& dialogRun();

}  // namespace saver_program_test

#endif
