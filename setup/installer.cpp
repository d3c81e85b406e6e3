// The installer's start-up, its backdrop window and the message loop whose
// idle passes do the copying.
#include "setup/installer.h"

#include <cstdlib>
#include <cstring>

#include "setup/installer_state.h"
#include "setup/progress_dialog.h"

HWND backdropWindow = nullptr;

namespace {

constexpr char kNotice[] =
    "Please note: It is recommended that you shut down all\nprograms that are currently running before "
    "continuing.\nIf you have problems installing, restart your computer\nthen try to run this setup program.\n"
    "When ready click ok to continue installation.";

// How long a loop with nothing to do sleeps before it looks again, unless a
// message wakes it first.
constexpr DWORD kIdleWaitMs = 100;

void registerBackdropClass(HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = backdropWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, "MAINICON");
  windowClass.hIconSm = windowClass.hIcon;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_APPWORKSPACE));
  windowClass.lpszClassName = "Setup";
  RegisterClassExA(&windowClass);
}

// Never ends by itself: the process ends inside the backdrop's destruction,
// or here with 1 when a pass reports a failure that ends the run.
int runMessageLoop() {
  for (;;) {
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
      continue;
    }
    if (installerState.copying == 1) {
      const bool going = installerState.needOpen == 1 ? openNextPair() : copyChunk();
      if (!going) return 1;
    }
    if (installerState.finished == 1) {
      completeInstallation();
      return 0;  // only when the backdrop had already gone
    }
    // Set-up failed or the copy was abandoned: the backdrop waits to be
    // closed, and the loop sleeps until something happens instead of
    // spinning. It never sleeps while copying.
    if (installerState.copying != 1) MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdleWaitMs, QS_ALLINPUT);
  }
}

}  // namespace

const char* setupFileNameFor(DWORD version) { return (version & 0x80000000u) == 0 ? "setupNT.xdt" : "setup.xdt"; }

int installerMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  registerBackdropClass(instance);
  backdropWindow = CreateWindowExA(0, "Setup", "Keldmark Setup", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  ShowWindow(backdropWindow, SW_SHOWMAXIMIZED);
  UpdateWindow(backdropWindow);

  MessageBoxA(nullptr, kNotice, "Setup", MB_ICONINFORMATION);
  DialogBoxParamA(instance, "PATH", backdropWindow, pathDialogProc, 0);
  if (installerState.finished == 1) return 1;

  std::strcpy(installerState.setupFileName, setupFileNameFor(GetVersion()));
  installerState.progressDialog = CreateDialogParamA(instance, "DLG", backdropWindow, progressDialogProc, 0);
  return runMessageLoop();
}

LRESULT CALLBACK backdropWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      // Through the run-time's exit, so the static objects go and both
      // streams are flushed and closed.
      std::exit(0);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
