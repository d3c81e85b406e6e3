// The window model that both views show: every window's state lives here,
// and the views only draw it and feed the user's input back in.
#ifndef VORTALINE_WIN32_WINDOW_MODEL_H
#define VORTALINE_WIN32_WINDOW_MODEL_H

#include <windows.h>

#include <string>
#include <vector>

namespace win32 {

enum class ControlKind { Plain, Dialog, Button, Static, Edit, ListBox, ScrollBar };

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HBRUSH background = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  ControlKind kind = ControlKind::Plain;
  // Kept only to be told back by GetClassInfoExA.
  HICON smallIcon = nullptr;
  int classExtra = 0;
  int windowExtra = 0;
  HINSTANCE instance = nullptr;
  LPCSTR menuName = nullptr;
  ATOM atom = 0;
};

struct Window {
  HWND handle = nullptr;
  const WindowClass* windowClass = nullptr;
  ControlKind kind = ControlKind::Plain;
  WNDPROC proc = nullptr;
  HWND parent = nullptr;  // children only
  HWND owner = nullptr;   // top-level windows only
  std::vector<HWND> children;  // creation order: tab order and hit order
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  RECT rect{};  // window rectangle: screen for top-level, parent client for children
  std::string text;
  bool maximized = false;
  bool invalid = false;
  bool destroying = false;

  // Dialog manager.
  DLGPROC dialogProc = nullptr;
  bool dialogEnded = false;
  INT_PTR dialogResult = 0;
  HWND savedFocus = nullptr;
  bool modal = false;
  bool ownerWasEnabled = false;
  int baseUnitX = 6;
  int baseUnitY = 13;

  // Buttons.
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  // Edit fields. The selection runs between anchor and caret, in either
  // order; with both at one place there is none and the caret stands there.
  int textLimit = 30000;
  int anchor = 0;
  int caret = 0;
  int scrollX = 0;           // pixels of the shown text scrolled out on the left
  bool selecting = false;    // the mouse drags a selection
  char passwordChar = '*';   // what a masked field shows for each character
  // List boxes.
  std::vector<std::string> items;
  int selection = LB_ERR;
  int topIndex = 0;
  // Scroll bars.
  int scrollMin = 0;
  int scrollMax = 0;
  int scrollPos = 0;
  int trackPos = 0;
  int scrollPart = -1;  // the part the mouse holds, -1 none
  POINT scrollPointer{};  // where the mouse holding it is, in the bar's client area
  bool scrollPartHot = false;  // the pointer is over the held arrow or page: it repeats
};

// Creates a window of a class: WM_CREATE runs inside; null when it refuses.
HWND createWindow(const WindowClass& windowClass, DWORD exStyle, const char* text, DWORD style, int x, int y,
                  int width, int height, HWND parent, int id);
// Owned windows first, then the window, then its children.
void destroyWindowTree(HWND handle);
// New window rectangle; resizes the surface and sends WM_SIZE on a change.
void placeWindow(HWND handle, const RECT& rect);

// A fresh start for tests: every window and queued message goes without a
// message to any procedure.
void discardAllWindows();
void discardQueuedMessages();

// Null when the handle names no living window.
Window* findWindow(HWND handle);
// Every living window in creation order.
std::vector<HWND> allWindows();
HWND topLevelOf(HWND handle);
bool isDescendant(HWND ancestor, HWND handle);
// Enabled itself and every ancestor: a window that can take the user's input.
bool acceptsInput(HWND handle);

// Frame sizes in pixels of the 95/NT look at 96 dpi.
constexpr int kCaptionHeight = 18;
constexpr int kDialogFrame = 3;
constexpr int kSizingFrame = 4;
constexpr int kClientEdge = 2;

// A list box shows its scroll bar only while it has more lines than room.
bool listShowsScrollBar(const Window& window);

// Client size in pixels and the client area's origin on the screen.
struct Extent {
  int width;
  int height;
};
Extent clientSize(const Window& window);
POINT clientOrigin(const Window& window);
// What the frame takes off each side of the window rectangle.
RECT frameInsets(const Window& window);

const WindowClass* findWindowClass(const std::string& name);
void registerBuiltInClasses();

// Tells the view that something it shows of this window changed.
void windowChanged(HWND handle);

// Sends WM_COMMAND with a control's notification to its parent.
void notifyParent(HWND control, int code);

// Focus bookkeeping the dialog manager and input rely on.
void forgetFocus(HWND destroyed);
void activateWindow(HWND topLevel);

constexpr int kScrollBarWidth = 16;
constexpr int kListItemHeight = 13;

// Control window procedures.
LRESULT CALLBACK buttonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK staticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK editProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK listBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK scrollBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK dialogWindowProc(HWND, UINT, WPARAM, LPARAM);

}  // namespace win32

#endif
