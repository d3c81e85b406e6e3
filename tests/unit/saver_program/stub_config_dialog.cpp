#include "stub_config_dialog.h"

#include <string>

#include "saver/config_dialog.h"

namespace saver_program_test {

DialogRun& dialogRun() {
  static DialogRun run;
  return run;
}

}  // namespace saver_program_test

INT_PTR CALLBACK configDialogProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  auto& run = saver_program_test::dialogRun();
  ++run.runs;
  run.owner = GetParent(dialog);
  run.initParam = lParam;
  char caption[64] = {};
  GetWindowTextA(dialog, caption, sizeof caption);
  run.caption = caption;
  EndDialog(dialog, IDCANCEL);
  return TRUE;
}
