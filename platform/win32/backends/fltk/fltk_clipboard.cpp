#include "fltk_clipboard.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>

#include <algorithm>
#include <chrono>
#include <vector>

namespace fltkview {
namespace {

// FLTK hands pasted text to a widget's FL_PASTE: a paste from this program
// at once, one from another program when its answer arrives.
class Receiver : public Fl_Widget {
 public:
  Receiver() : Fl_Widget(0, 0, 0, 0) {}
  int handle(int event) override {
    if (event != FL_PASTE) return Fl_Widget::handle(event);
    text.assign(Fl::event_text() != nullptr ? Fl::event_text() : "", static_cast<std::size_t>(Fl::event_length()));
    arrived = true;
    return 1;
  }
  void draw() override {}
  std::string text;
  bool arrived = false;
};

Receiver& receiver() {
  // Made outside every group, so no window takes it for a child.
  static Receiver* made = [] {
    Fl_Group* open = Fl_Group::current();
    Fl_Group::current(nullptr);
    auto* r = new Receiver;
    Fl_Group::current(open);
    return r;
  }();
  return *made;
}

constexpr auto kAnswerTime = std::chrono::milliseconds(500);

// Latin-1 takes at most one byte for each UTF-8 byte, UTF-8 two for each
// Latin-1 byte. Characters beyond Latin-1 cannot come through as themselves.
std::string toLatin1(const std::string& utf8) {
  std::vector<char> out(utf8.size() + 1);
  unsigned length = fl_utf8toa(utf8.data(), static_cast<unsigned>(utf8.size()), out.data(),
                               static_cast<unsigned>(out.size()));
  return std::string(out.data(), std::min<std::size_t>(length, utf8.size()));
}

std::string toUtf8(const std::string& latin1) {
  std::vector<char> out(2 * latin1.size() + 1);
  unsigned length = fl_utf8froma(out.data(), static_cast<unsigned>(out.size()), latin1.data(),
                                 static_cast<unsigned>(latin1.size()));
  return std::string(out.data(), std::min<std::size_t>(length, 2 * latin1.size()));
}

bool anybodyHoldsClipboard() {
  Atom clipboard = XInternAtom(fl_display, "CLIPBOARD", False);
  return XGetSelectionOwner(fl_display, clipboard) != None;
}

}  // namespace

void setClipboardText(const std::string& text) {
  std::string utf8 = toUtf8(text);
  Fl::copy(utf8.data(), static_cast<int>(utf8.size()), 1);
}

std::string clipboardText() {
  // The request goes out through a shown window of this program.
  if (fl_display == nullptr || Fl::first_window() == nullptr || !anybodyHoldsClipboard()) return std::string();
  Receiver& r = receiver();
  r.arrived = false;
  r.text.clear();
  Fl::paste(r, 1);
  auto giveUp = std::chrono::steady_clock::now() + kAnswerTime;
  while (!r.arrived && std::chrono::steady_clock::now() < giveUp) Fl::wait(0.01);
  return r.arrived ? toLatin1(r.text) : std::string();
}

}  // namespace fltkview
