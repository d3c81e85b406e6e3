// Dialogs from templates: creation with WM_INITDIALOG inside, the modal
// loop with its disabled owner, EndDialog and the default dialog procedure.
#include "backend.h"
#include "dialog_units.h"
#include "resource_table.h"
#include "window_model.h"

namespace win32 {
namespace {

RECT dialogRect(const DialogTemplate& dialogTemplate, const Window& dialog, HWND owner) {
  BaseUnits base{dialog.baseUnitX, dialog.baseUnitY};
  int clientWidth = dialogUnitsToPixelsX(dialogTemplate.width, base);
  int clientHeight = dialogUnitsToPixelsY(dialogTemplate.height, base);
  RECT insets = frameInsets(dialog);
  int width = clientWidth + insets.left + insets.right;
  int height = clientHeight + insets.top + insets.bottom;
  int x = 0;
  int y = 0;
  if ((dialogTemplate.style & DS_CENTER) != 0) {
    int screenWidth = 0;
    int screenHeight = 0;
    activeBackend().screenSize(&screenWidth, &screenHeight);
    x = (screenWidth - width) / 2;
    y = (screenHeight - height) / 2;
  } else {
    // The template's place counts from the owner's client area unless the
    // dialog asks for screen coordinates.
    x = dialogUnitsToPixelsX(dialogTemplate.x, base);
    y = dialogUnitsToPixelsY(dialogTemplate.y, base);
    Window* ownerWindow = findWindow(owner);
    if (ownerWindow != nullptr && (dialogTemplate.style & DS_ABSALIGN) == 0) {
      POINT origin = clientOrigin(*ownerWindow);
      x += origin.x;
      y += origin.y;
    }
  }
  return {x, y, x + width, y + height};
}

HWND firstTabStop(HWND dialog) {
  for (HWND child : findWindow(dialog)->children) {
    Window* control = findWindow(child);
    if ((control->style & WS_TABSTOP) != 0 && (control->style & WS_DISABLED) == 0 &&
        (control->style & WS_VISIBLE) != 0) {
      return child;
    }
  }
  return nullptr;
}

HWND createDialog(const DialogTemplate& dialogTemplate, HWND owner, DLGPROC dialogProc, LPARAM param, bool modal) {
  HWND ownerTop = topLevelOf(owner);
  // The window is made hidden and at its place; WM_INITDIALOG runs before
  // anybody sees it.
  DWORD style = (dialogTemplate.style & ~(WS_VISIBLE | WS_CHILD)) | WS_CLIPSIBLINGS;
  HWND dialog = createWindow(*findWindowClass("#32770"), dialogTemplate.exStyle, dialogTemplate.caption, style, 0, 0,
                             0, 0, ownerTop, 0);
  if (dialog == nullptr) return nullptr;
  Window* window = findWindow(dialog);
  BaseUnits base = baseUnitsOf(dialogTemplate.fontName, dialogTemplate.fontPointSize);
  window->baseUnitX = base.x;
  window->baseUnitY = base.y;
  window->modal = modal;
  placeWindow(dialog, dialogRect(dialogTemplate, *window, ownerTop));
  for (std::size_t i = 0; i < dialogTemplate.controlCount; ++i) {
    const ControlTemplate& control = dialogTemplate.controls[i];
    int x = dialogUnitsToPixelsX(control.x, base);
    int y = dialogUnitsToPixelsY(control.y, base);
    int width = dialogUnitsToPixelsX(control.width, base);
    int height = dialogUnitsToPixelsY(control.height, base);
    HWND handle = CreateWindowExA(control.exStyle, control.className, control.text, control.style | WS_CHILD, x, y,
                                  width, height, dialog,
                                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(control.id & 0xFFFF)),
                                  nullptr, nullptr);
    if (handle == nullptr && (dialogTemplate.style & DS_NOFAILCREATE) == 0) {
      DestroyWindow(dialog);
      return nullptr;
    }
  }
  window = findWindow(dialog);
  window->dialogProc = dialogProc;
  HWND focusCandidate = firstTabStop(dialog);
  HWND previousFocus = GetFocus();
  activateWindow(dialog);
  if (SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(focusCandidate), param) != 0) {
    // TRUE: the dialog manager gives the focus to the first tab stop, as it
    // stands after the procedure's own changes.
    if (IsWindow(dialog)) SetFocus(firstTabStop(dialog));
  } else if (previousFocus != nullptr && GetFocus() == previousFocus && !isDescendant(dialog, previousFocus)) {
    // FALSE: no control gets the focus, and the window behind has lost it.
    SetFocus(nullptr);
  }
  window = findWindow(dialog);
  if (window == nullptr) return nullptr;
  if (!window->dialogEnded && (modal || (dialogTemplate.style & WS_VISIBLE) != 0)) ShowWindow(dialog, SW_SHOW);
  return dialog;
}

void restoreOwner(Window& dialog) {
  if (dialog.owner != nullptr && dialog.ownerWasEnabled) {
    dialog.ownerWasEnabled = false;
    EnableWindow(dialog.owner, TRUE);
  }
}

}  // namespace

INT_PTR runModalDialog(const DialogTemplate& dialogTemplate, HWND owner, DLGPROC dialogProc, LPARAM param) {
  HWND ownerTop = topLevelOf(owner);
  HWND ownerFocus = GetFocus();
  bool ownerWasEnabled = ownerTop != nullptr && IsWindowEnabled(ownerTop);
  if (ownerWasEnabled) EnableWindow(ownerTop, FALSE);
  HWND dialog = createDialog(dialogTemplate, ownerTop, dialogProc, param, true);
  if (dialog == nullptr) {
    if (ownerWasEnabled) EnableWindow(ownerTop, TRUE);
    return -1;
  }
  findWindow(dialog)->ownerWasEnabled = ownerWasEnabled;
  INT_PTR result = 0;
  for (;;) {
    Window* window = findWindow(dialog);
    if (window == nullptr) break;  // its owner took it down with itself
    if (window->dialogEnded) {
      result = window->dialogResult;
      break;
    }
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        // The quit request belongs to the loop outside: pass it on.
        PostQuitMessage(static_cast<int>(message.wParam));
        break;
      }
      if (!IsDialogMessageA(dialog, &message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      continue;
    }
    INT_PTR answer = 0;
    if (!activeBackend().waitForInput(dialog, &answer)) EndDialog(dialog, answer);
  }
  Window* window = findWindow(dialog);
  if (window != nullptr) {
    restoreOwner(*window);
    DestroyWindow(dialog);
  } else if (ownerWasEnabled && IsWindow(ownerTop) && !IsWindowEnabled(ownerTop)) {
    EnableWindow(ownerTop, TRUE);
  }
  if (ownerTop != nullptr && IsWindow(ownerTop)) {
    activateWindow(ownerTop);
    if (ownerFocus != nullptr && IsWindow(ownerFocus) && acceptsInput(ownerFocus)) SetFocus(ownerFocus);
  }
  return result;
}

LRESULT CALLBACK dialogWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = findWindow(handle);
  DLGPROC dialogProc = window != nullptr ? window->dialogProc : nullptr;
  if (dialogProc != nullptr) {
    INT_PTR handled = dialogProc(handle, message, wParam, lParam);
    if (message == WM_INITDIALOG) return handled;
    if (handled != 0) return message == DM_GETDEFID ? handled : 0;
  } else if (message == WM_INITDIALOG) {
    return TRUE;
  }
  return DefDlgProcA(handle, message, wParam, lParam);
}

}  // namespace win32

using win32::findWindow;
using win32::Window;

LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE: {
      // The close box means Cancel, unless a Cancel button says it cannot.
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (cancel != nullptr && !IsWindowEnabled(cancel)) return 0;
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case DM_GETDEFID: {
      Window* window = findWindow(dialog);
      if (window == nullptr) return 0;
      for (HWND child : window->children) {
        Window* control = findWindow(child);
        if (control->kind == win32::ControlKind::Button && (control->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
          return MAKELONG(control->id, DC_HASDEFID);
        }
      }
      return MAKELONG(IDOK, DC_HASDEFID);
    }
    case WM_INITDIALOG:
      return TRUE;
    default:
      return DefWindowProcA(dialog, message, wParam, lParam);
  }
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE, LPCSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam) {
  const win32::DialogTemplate* dialogTemplate =
      templateName != nullptr && !IS_INTRESOURCE(templateName) ? win32::findDialogTemplate(templateName) : nullptr;
  if (dialogTemplate == nullptr) {
    SetLastError(1814);  // ERROR_RESOURCE_NAME_NOT_FOUND
    return -1;
  }
  return win32::runModalDialog(*dialogTemplate, owner, dialogProc, initParam);
}

HWND WINAPI CreateDialogParamA(HINSTANCE, LPCSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam) {
  const win32::DialogTemplate* dialogTemplate =
      templateName != nullptr && !IS_INTRESOURCE(templateName) ? win32::findDialogTemplate(templateName) : nullptr;
  if (dialogTemplate == nullptr) {
    SetLastError(1814);  // ERROR_RESOURCE_NAME_NOT_FOUND
    return nullptr;
  }
  return win32::createDialog(*dialogTemplate, owner, dialogProc, initParam, false);
}

BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
  Window* window = findWindow(dialog);
  if (window == nullptr || window->kind != win32::ControlKind::Dialog) return FALSE;
  window->dialogEnded = true;
  window->dialogResult = result;
  // The owner comes back before the dialog disappears, so activation can
  // return to it.
  win32::restoreOwner(*window);
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}
