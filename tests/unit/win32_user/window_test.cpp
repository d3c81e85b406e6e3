// Top-level windows, their classes and the message queue.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include "window_background.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> events;

LRESULT CALLBACK loggingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  char text[32] = "";
  if (message == WM_DESTROY || message == WM_CLOSE) GetWindowTextA(window, text, sizeof text);
  switch (message) {
    case WM_CREATE: events.push_back(std::string("create ") + text); return 0;
    case WM_DESTROY: events.push_back(std::string("destroy ") + text); return 0;
    case WM_CLOSE: events.push_back(std::string("close ") + text); break;
    case WM_USER: events.push_back("user " + std::to_string(wParam)); return 7;
    default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class Windows : public testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    static bool registered = false;
    if (!registered) {
      registered = true;
      WNDCLASSEXA windowClass{};
      windowClass.cbSize = sizeof windowClass;
      windowClass.style = CS_HREDRAW | CS_VREDRAW;
      windowClass.lpfnWndProc = loggingProc;
      windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
      windowClass.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_APPWORKSPACE));
      windowClass.lpszClassName = "Logging";
      ASSERT_NE(RegisterClassExA(&windowClass), 0);
    }
  }
  HWND create(const char* caption, HWND owner = nullptr) {
    return CreateWindowExA(0, "Logging", caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
  }
};

TEST_F(Windows, AnUnknownClassOrADoubleRegistrationFails) {
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  WNDCLASSA again{};
  again.lpfnWndProc = DefWindowProcA;
  again.lpszClassName = "logging";
  EXPECT_EQ(RegisterClassA(&again), 0);
}

TEST(WindowClassInfo, TellsBackWhatAClassWasRegisteredWith) {
  static char menuName[] = "MENU";
  WNDCLASSEXA registered{};
  registered.cbSize = sizeof registered;
  registered.style = CS_HREDRAW | CS_DBLCLKS;
  registered.lpfnWndProc = DefWindowProcA;
  registered.cbClsExtra = 4;
  registered.cbWndExtra = 8;
  registered.hInstance = GetModuleHandleA(nullptr);
  registered.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  registered.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  registered.hbrBackground = CreateSolidBrush(RGB(1, 2, 3));
  registered.lpszMenuName = menuName;
  registered.lpszClassName = "Told";
  registered.hIconSm = reinterpret_cast<HICON>(&menuName[1]);
  const ATOM atom = RegisterClassExA(&registered);
  ASSERT_NE(atom, 0);

  WNDCLASSEXA told{};
  EXPECT_EQ(GetClassInfoExA(nullptr, "TOLD", &told), static_cast<BOOL>(atom)) << "any case, as windows find it";
  EXPECT_EQ(told.cbSize, sizeof told);
  EXPECT_EQ(told.style, registered.style);
  EXPECT_EQ(told.lpfnWndProc, registered.lpfnWndProc);
  EXPECT_EQ(told.cbClsExtra, 4);
  EXPECT_EQ(told.cbWndExtra, 8);
  EXPECT_EQ(told.hInstance, registered.hInstance);
  EXPECT_EQ(told.hIcon, registered.hIcon);
  EXPECT_EQ(told.hCursor, registered.hCursor);
  EXPECT_EQ(told.hbrBackground, registered.hbrBackground);
  EXPECT_EQ(told.lpszMenuName, registered.lpszMenuName);
  EXPECT_EQ(told.hIconSm, registered.hIconSm);

  WNDCLASSA plain{};
  plain.lpfnWndProc = DefWindowProcA;
  plain.hIcon = registered.hIcon;
  plain.lpszClassName = "ToldPlain";
  ASSERT_NE(RegisterClassA(&plain), 0);
  ASSERT_NE(GetClassInfoExA(nullptr, "ToldPlain", &told), FALSE);
  EXPECT_EQ(told.hIcon, plain.hIcon);
  EXPECT_EQ(told.hIconSm, nullptr) << "RegisterClassA has no small icon";

  EXPECT_NE(GetClassInfoExA(nullptr, "edit", &told), FALSE) << "the built-in classes are there";
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetClassInfoExA(nullptr, "NoSuchClass", &told), FALSE);
  EXPECT_EQ(GetLastError(), 1411u);
}

TEST_F(Windows, AMaximisedWindowFillsTheScreenBelowItsCaption) {
  HWND window = create("Keldmark Setup");
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsWindowVisible(window));
  ShowWindow(window, SW_SHOWMAXIMIZED);
  UpdateWindow(window);
  EXPECT_TRUE(IsWindowVisible(window));
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 1280);
  EXPECT_EQ(client.bottom, 1024 - 18);
  EXPECT_EQ(win32::backgroundColor(window), RGB(128, 128, 128));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
  // GDI gets a surface of the client size.
  headless::WindowPixels pixels = headless::windowPixels(window);
  EXPECT_EQ(pixels.width, 1280);
  EXPECT_EQ(pixels.height, 1024 - 18);
}

TEST_F(Windows, DestroyingAWindowTakesItsOwnedWindowsFirst) {
  HWND owner = create("owner");
  HWND owned = create("owned", owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owner));
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_EQ(events, (std::vector<std::string>{"create ", "create ", "destroy owned", "destroy owner"}));
}

TEST_F(Windows, TheCloseBoxSendsCloseAndDefaultHandlingDestroys) {
  HWND window = create("closing");
  ShowWindow(window, SW_SHOW);
  EXPECT_TRUE(headless::closeWindow(window));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(events, (std::vector<std::string>{"create ", "close closing", "destroy closing"}));
}

TEST_F(Windows, TextAndEnabledStateAreTheWindows) {
  HWND window = create("a");
  SetWindowTextA(window, "Keldmark Setup");
  char text[8];
  EXPECT_EQ(GetWindowTextA(window, text, sizeof text), 7);
  EXPECT_STREQ(text, "Keldmar");
  EXPECT_EQ(GetWindowTextLengthA(window), 14);
  EXPECT_FALSE(EnableWindow(window, FALSE));
  EXPECT_FALSE(IsWindowEnabled(window));
  EXPECT_TRUE(EnableWindow(window, TRUE));
}

TEST_F(Windows, PeekNeverWaitsAndPostedMessagesComeInOrderBeforeTheQuit) {
  HWND window = create("queue");
  MSG message;
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  PostMessageA(window, WM_USER, 1, 0);
  PostQuitMessage(3);
  PostMessageA(window, WM_USER, 2, 0);
  std::vector<UINT> seen;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    seen.push_back(message.message);
    if (message.message == WM_USER) {
      EXPECT_EQ(DispatchMessageA(&message), 7);
    }
    if (message.message == WM_QUIT) {
      EXPECT_EQ(message.wParam, 3u);
    }
  }
  EXPECT_EQ(seen, (std::vector<UINT>{WM_USER, WM_USER, WM_QUIT}));
  EXPECT_EQ(events.back(), "user 2");
  EXPECT_EQ(SendMessageA(window, WM_USER, 9, 0), 7);
}

TEST_F(Windows, AnInvalidVisibleWindowGetsOnePaint) {
  HWND window = create("paint");
  ShowWindow(window, SW_SHOW);
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_PAINT));
  EXPECT_EQ(message.hwnd, window);
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  InvalidateRect(window, nullptr, TRUE);
  EXPECT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Windows, WhatGdiDrawsIntoAWindowIsItsPixels) {
  HWND window = create("pixels");
  ShowWindow(window, SW_SHOW);
  HDC dc = GetDC(window);
  SetPixel(dc, 3, 2, RGB(0, 0, 255));
  ReleaseDC(window, dc);
  headless::WindowPixels pixels = headless::windowPixels(window);
  ASSERT_GT(pixels.width, 3);
  std::size_t at = 2 * static_cast<std::size_t>(pixels.width) + 3;
  EXPECT_EQ(pixels.pixels[at], RGB(0, 0, 255));
  EXPECT_EQ(pixels.drawn[at], 1);
  EXPECT_EQ(pixels.drawn[at + 1], 0);
  DestroyWindow(window);
  EXPECT_EQ(headless::windowPixels(window).width, 0);
}

TEST_F(Windows, SystemColoursAreTheStandardScheme) {
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_APPWORKSPACE), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
  EXPECT_EQ(LoadIconA(nullptr, "NO SUCH ICON"), nullptr);
}

}  // namespace
