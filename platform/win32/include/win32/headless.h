// Test API of the headless backend: no display, fully deterministic.
//
// Set-up
//   headless::activate()              make headless the backend of this process
//   headless::reset()                 forget recorded boxes, scripted answers and
//                                     scripted actions; every window and queued
//                                     message goes, without a message to any
//                                     window procedure (test_main calls it before
//                                     each test)
//   headless::setCommandLine(argv)    what GetCommandLineA returns from now on
//   headless::onUnscripted(handler)   called when a modal loop (a box or a dialog)
//                                     waits for the user and nothing is scripted;
//                                     the default prints what waited and aborts,
//                                     so a test fails instead of hanging
//
// Message boxes
//   headless::answerNextMessageBoxes  queue answers (IDYES, IDNO, ...) that the
//                                     next message boxes return, in order; a box
//                                     with only an OK button answers IDOK when
//                                     nothing is scripted
//   headless::shownMessageBoxes()     every box shown since the last reset, with
//                                     its owner and whether the owner's window
//                                     was enabled while the box was up
//   headless::onMessageBox(hook)      calls hook(box) as each box comes up, before
//                                     it is answered (its answer reads 0 there),
//                                     so a test can look at the program while the
//                                     box holds it; reset() and
//                                     onMessageBox(nullptr) remove it
//
// Modal loops
//   headless::queueActions({...})     actions that the next modal dialog loops
//                                     run, one each time a loop finds its queue
//                                     empty; each gets the dialog whose loop runs
//                                     it. A loop that waits with no action left
//                                     reports to the unscripted handler and ends
//                                     with the handler's answer as its result.
//   headless::pendingActions()        how many queued actions are still unrun
//
// Polling loops (a program's own loop that never waits: PeekMessageA, then
// work of its own while nothing is queued)
//   headless::onIdle(hook)            calls hook(n) each time such a loop's
//                                     PeekMessageA finds nothing queued, n
//                                     counting from 1 since the hook was set;
//                                     not while a modal dialog runs, nor from
//                                     inside the hook or the test's own input.
//                                     Input given in the hook stays queued and
//                                     reaches the program through that loop's
//                                     next PeekMessageA calls, one message each.
//                                     Such a loop has no wait to report, so the
//                                     hook bounds it: it gives up after as many
//                                     passes as the test allows. reset() and
//                                     onIdle(nullptr) remove it.
//
// The user's input (as a user would give it: disabled windows take none).
// Each posts the input and handles every queued message at once (except in
// an idle hook, see above): called from a queued action, as the waiting modal loop does (IsDialogMessageA of
// its dialog first); called from the test itself, as a plain loop would
// (TranslateMessage, DispatchMessageA, no IsDialogMessageA: a modeless
// dialog gets no dialog keys that way).
//   headless::click(control)          press and release the mouse on its middle
//   headless::clickAt(window, x, y)   press and release at a point of the
//                                     window's client area
//   headless::clickListLine(list, i)  click line i of a list box; a line out of
//                                     view is scrolled into it first, as a user
//                                     would (scrolling tells the parent nothing)
//   headless::clickScrollBar(bar, c)  press and release on the part that sends
//                                     the code c: SB_LINEUP, SB_LINEDOWN,
//                                     SB_PAGEUP or SB_PAGEDOWN
//   headless::dragScrollThumb(bar, p) drag the thumb to where position p lies
//   headless::doubleClickAt(w, x, y)  click twice at a point, the second press
//                                     a double click (an edit field selects the
//                                     word there)
//   headless::pressAt(window, x, y)   press the mouse at a point and hold it
//   headless::moveMouseTo(w, x, y)    move the held mouse there (a drag)
//   headless::releaseMouse()          release the held mouse where it is
//   headless::holdScrollBar(bar, c)   press on the part that sends the code c
//                                     and hold it there (see advanceClock)
//   headless::focus(control)          move the keyboard focus there (SetFocus)
//   headless::typeText(control, text) focus it if needed, then type each
//                                     character as a key stroke; nothing for a
//                                     disabled or hidden control. An edit field
//                                     that gets the focus this way gets its caret
//                                     behind its last character, as a user who
//                                     clicks there; one that has the focus
//                                     already types at its caret, replacing its
//                                     selection
//   headless::pressKey(window, vk)    press and release a virtual key in the
//                                     window (to its focus when that lies there);
//                                     pressKey(window, VK_TAB, true) is Shift+Tab
//   headless::pressKeyWith(w, vk, m)  the same with the modifiers m held: kShift,
//                                     kControl or both. With Ctrl a letter types
//                                     its control code (Ctrl+V 22), with Shift
//                                     its capital; other keys type nothing then
//   headless::closeWindow(window)     press the close box; false when the window
//                                     has none
//   headless::pumpMessages()          handle every queued message now, as above
//                                     (a no-op when called while it runs)
//
// The clock (SetTimer's timers, WM_TIMER, held scroll arrows)
//   headless::clock()                 the layer's clock in milliseconds: 0 after
//                                     reset(), and it moves only when the test
//                                     advances it
//   headless::advanceClock(ms)        the clock runs ms forward, stopping at each
//                                     moment a timer falls due to handle the
//                                     queued messages then, as above (in an idle
//                                     hook they stay queued for the program's
//                                     loop); a timer that fell due several times
//                                     before its message was taken gives one
//                                     WM_TIMER, as in Win32
//
// The clipboard (empty after reset())
//   headless::setClipboardText(text)  what the next paste takes
//   headless::clipboardText()         what the last copy or cut put there
//
// Text in controls: every character is kCharacterWidth pixels wide. An edit
// field's text starts kEditMargin pixels inside its client area, less the
// pixels it is scrolled by (ControlState::scrollOffset), so the place before
// character i lies at x = kEditMargin + i * kCharacterWidth - scrollOffset.
//
// Reading the windows
//   headless::controlState(window)    text, class, id, style, checked, enabled,
//                                     visible, focused, list lines and selection,
//                                     scroll position and range; an edit field's
//                                     shown text, selection, caret and scroll
//   headless::topLevelWindows()       every existing top-level window, oldest
//                                     first, hidden ones included
//   headless::findTopLevel(caption)   the newest top-level window with that
//                                     caption, null when none
//   headless::windowPixels(window)    what GDI drew into the window's client area
//   GetFocus(), GetActiveWindow()     the focus and the active window, as usual
#ifndef VORTALINE_WIN32_HEADLESS_H
#define VORTALINE_WIN32_HEADLESS_H

#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace headless {

struct ShownMessageBox {
  HWND owner;
  std::string text;
  std::string caption;
  UINT style;
  int answer;
  bool ownerEnabled;  // the owner's top-level window took input while the box was up
};

void activate();
void reset();
void answerNextMessageBoxes(std::initializer_list<int> answers);
const std::vector<ShownMessageBox>& shownMessageBoxes();
using MessageBoxHook = std::function<void(const ShownMessageBox& box)>;
void onMessageBox(MessageBoxHook hook);
void setCommandLine(const std::vector<std::string>& argv);

// Returns the answer the unscripted box or dialog gives after the handler
// reported it.
using UnscriptedHandler = std::function<int(const std::string& what)>;
void onUnscripted(UnscriptedHandler handler);

using Action = std::function<void(HWND dialog)>;
void queueActions(std::initializer_list<Action> actions);
std::size_t pendingActions();

using IdleHook = std::function<void(int idlePass)>;
void onIdle(IdleHook hook);

void click(HWND control);
void clickAt(HWND window, int x, int y);
void clickListLine(HWND list, int line);
void clickScrollBar(HWND bar, int code);
void dragScrollThumb(HWND bar, int pos);
void focus(HWND control);
void typeText(HWND control, const std::string& text);
void pressKey(HWND window, int virtualKey, bool shift = false);
enum Modifier : unsigned { kShift = 1, kControl = 2 };
void pressKeyWith(HWND window, int virtualKey, unsigned modifiers);
void doubleClickAt(HWND window, int x, int y);
void pressAt(HWND window, int x, int y);
void moveMouseTo(HWND window, int x, int y);
void releaseMouse();
void holdScrollBar(HWND bar, int code);

DWORD clock();
void advanceClock(DWORD milliseconds);
void setClipboardText(const std::string& text);
std::string clipboardText();
constexpr int kCharacterWidth = 6;
constexpr int kEditMargin = 1;
bool closeWindow(HWND window);
void pumpMessages();

struct ControlState {
  bool exists = false;
  std::string className;
  int id = 0;
  DWORD style = 0;
  std::string text;
  bool checked = false;
  bool enabled = false;
  bool visible = false;  // itself and every parent shown
  bool focused = false;
  std::vector<std::string> lines;
  int selection = LB_ERR;
  int scrollPos = 0;
  int scrollMin = 0;
  int scrollMax = 0;
  RECT rect{};  // window rectangle on the screen
  // Edit fields.
  std::string shownText;  // what the field shows: a masked one its mask characters
  int selectionStart = 0;  // EM_GETSEL's two ends, equal when nothing is selected
  int selectionEnd = 0;
  int caret = 0;           // at one end of the selection
  int scrollOffset = 0;    // pixels of the text scrolled out on the left
};
ControlState controlState(HWND window);
std::vector<HWND> topLevelWindows();
HWND findTopLevel(const std::string& caption);

struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;     // row-major from the top-left, 0x00BBGGRR
  std::vector<std::uint8_t> drawn;  // 1 where GDI wrote
};
// Empty (0 x 0) for a window without a surface.
WindowPixels windowPixels(HWND window);

}  // namespace headless

#endif
