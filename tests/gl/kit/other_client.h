// A second connection to the X display, as a window manager would have, to
// see whether the keyboard and the pointer can be taken from the saver.
// Xlib stays inside other_client.cpp: its macros clash with GoogleTest's names.
#ifndef VORTALINE_TESTS_KIT_OTHER_CLIENT_H
#define VORTALINE_TESTS_KIT_OTHER_CLIENT_H

class OtherClient {
 public:
  OtherClient();
  ~OtherClient();
  OtherClient(const OtherClient&) = delete;
  OtherClient& operator=(const OtherClient&) = delete;

  bool open() const { return display_ != nullptr; }
  // Whether this client could take the keyboard or the pointer; it gives
  // them back at once.
  bool canGrabKeyboard();
  bool canGrabPointer();

 private:
  void* display_;
};

#endif
