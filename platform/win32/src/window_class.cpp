// Window classes: the program's own and the built-in control classes.
#include <algorithm>
#include <cctype>
#include <deque>

#include "resource_table.h"
#include "window_model.h"

namespace win32 {
namespace {

std::deque<WindowClass> classes;  // a deque keeps every class at its address
ATOM nextAtom = 0xC000;

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void addBuiltIn(const char* name, WNDPROC proc, ControlKind kind, UINT style = 0) {
  WindowClass windowClass;
  windowClass.name = name;
  windowClass.style = style;
  windowClass.proc = proc;
  windowClass.kind = kind;
  classes.push_back(windowClass);
}

ATOM addClass(const WNDCLASSEXA& c) {
  registerBuiltInClasses();
  if (c.lpszClassName == nullptr || c.lpfnWndProc == nullptr || IS_INTRESOURCE(c.lpszClassName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (findWindowClass(c.lpszClassName) != nullptr) {
    SetLastError(1410);  // ERROR_CLASS_ALREADY_EXISTS
    return 0;
  }
  WindowClass windowClass;
  windowClass.name = c.lpszClassName;
  windowClass.style = c.style;
  windowClass.proc = c.lpfnWndProc;
  windowClass.background = c.hbrBackground;
  windowClass.icon = c.hIcon;
  windowClass.cursor = c.hCursor;
  windowClass.smallIcon = c.hIconSm;
  windowClass.classExtra = c.cbClsExtra;
  windowClass.windowExtra = c.cbWndExtra;
  windowClass.instance = c.hInstance;
  windowClass.menuName = c.lpszMenuName;
  windowClass.atom = nextAtom++;
  classes.push_back(windowClass);
  return windowClass.atom;
}

}  // namespace

void registerBuiltInClasses() {
  if (!classes.empty()) return;
  addBuiltIn("#32770", dialogWindowProc, ControlKind::Dialog);
  addBuiltIn("button", buttonProc, ControlKind::Button);
  addBuiltIn("static", staticProc, ControlKind::Static);
  // A double click in an edit field selects a word.
  addBuiltIn("edit", editProc, ControlKind::Edit, CS_DBLCLKS);
  addBuiltIn("listbox", listBoxProc, ControlKind::ListBox);
  addBuiltIn("scrollbar", scrollBarProc, ControlKind::ScrollBar);
}

const WindowClass* findWindowClass(const std::string& name) {
  registerBuiltInClasses();
  for (const WindowClass& windowClass : classes) {
    if (sameName(windowClass.name, name)) return &windowClass;
  }
  return nullptr;
}

}  // namespace win32

ATOM WINAPI RegisterClassA(const WNDCLASSA* c) {
  if (c == nullptr) return 0;
  WNDCLASSEXA wide{};
  wide.cbSize = sizeof wide;
  wide.style = c->style;
  wide.lpfnWndProc = c->lpfnWndProc;
  wide.cbClsExtra = c->cbClsExtra;
  wide.cbWndExtra = c->cbWndExtra;
  wide.hInstance = c->hInstance;
  wide.hIcon = c->hIcon;
  wide.hCursor = c->hCursor;
  wide.hbrBackground = c->hbrBackground;
  wide.lpszMenuName = c->lpszMenuName;
  wide.lpszClassName = c->lpszClassName;
  return win32::addClass(wide);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* c) {
  if (c == nullptr || c->cbSize != sizeof(WNDCLASSEXA)) return 0;
  return win32::addClass(*c);
}

BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR name, LPWNDCLASSEXA info) {
  const win32::WindowClass* found =
      name != nullptr && !IS_INTRESOURCE(name) && info != nullptr ? win32::findWindowClass(name) : nullptr;
  if (found == nullptr) {
    SetLastError(1411);  // ERROR_CLASS_DOES_NOT_EXIST
    return FALSE;
  }
  *info = WNDCLASSEXA{};
  info->cbSize = sizeof *info;
  info->style = found->style;
  info->lpfnWndProc = found->proc;
  info->cbClsExtra = found->classExtra;
  info->cbWndExtra = found->windowExtra;
  info->hInstance = found->instance;
  info->hIcon = found->icon;
  info->hCursor = found->cursor;
  info->hbrBackground = found->background;
  info->lpszMenuName = found->menuName;
  info->lpszClassName = name;
  info->hIconSm = found->smallIcon;
  // The class's atom; the built-in classes have theirs from the system.
  return found->atom != 0 ? found->atom : TRUE;
}

DWORD WINAPI GetSysColor(int index) {
  // The "Windows Standard" scheme of Windows 95 and NT 4.0.
  static const DWORD kColors[] = {
      RGB(192, 192, 192),  // COLOR_SCROLLBAR
      RGB(0, 128, 128),    // COLOR_BACKGROUND
      RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
      RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
      RGB(192, 192, 192),  // COLOR_MENU
      RGB(255, 255, 255),  // COLOR_WINDOW
      RGB(0, 0, 0),        // COLOR_WINDOWFRAME
      RGB(0, 0, 0),        // COLOR_MENUTEXT
      RGB(0, 0, 0),        // COLOR_WINDOWTEXT
      RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
      RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
      RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
      RGB(128, 128, 128),  // COLOR_APPWORKSPACE
      RGB(0, 0, 128),      // COLOR_HIGHLIGHT
      RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
      RGB(192, 192, 192),  // COLOR_BTNFACE
      RGB(128, 128, 128),  // COLOR_BTNSHADOW
      RGB(128, 128, 128),  // COLOR_GRAYTEXT
      RGB(0, 0, 0),        // COLOR_BTNTEXT
      RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
      RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
      RGB(0, 0, 0),        // COLOR_3DDKSHADOW
      RGB(223, 223, 223),  // COLOR_3DLIGHT
  };
  if (index < 0 || index >= static_cast<int>(sizeof(kColors) / sizeof(kColors[0]))) return 0;
  return kColors[index];
}

HICON WINAPI LoadIconA(HINSTANCE, LPCSTR name) {
  // Icons are tokens: the views draw no class icon, so a handle only has to
  // tell a found icon from a missing one.
  static char stockIcon;
  if (name == nullptr) return nullptr;
  if (IS_INTRESOURCE(name)) return reinterpret_cast<HICON>(&stockIcon);
  const win32::IconResource* icon = win32::findIcon(name);
  if (icon == nullptr) {
    SetLastError(1813);  // ERROR_RESOURCE_TYPE_NOT_FOUND
    return nullptr;
  }
  return reinterpret_cast<HICON>(const_cast<win32::IconResource*>(icon));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE, LPCSTR name) {
  static char arrowCursor;
  return name == IDC_ARROW ? reinterpret_cast<HCURSOR>(&arrowCursor) : nullptr;
}
