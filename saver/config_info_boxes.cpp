#include "saver/config_info_boxes.h"

void showAboutBox(HWND dialog) {
  MessageBoxA(dialog,
              "Vortaline\n"
              "Version 1.1\n"
              "Copyright (c) Keldmark\n"
              "All rights reserved.",
              "About", MB_OK | MB_ICONINFORMATION);
}

void showHelpBox(HWND dialog) {
  MessageBoxA(dialog,
              "If you are experiencing any problems with this screen saver, there are a few things you can do to "
              "get support. First, you can read support.txt which contains common problems that people run into "
              "and the solutions for them. Second, you can visit Keldmark on the Internet at "
              "http://www.keldmark.example/ and contact our support department.",
              "Help", MB_OK | MB_ICONINFORMATION);
}
