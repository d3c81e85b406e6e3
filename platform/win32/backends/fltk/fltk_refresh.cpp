#include "fltk_refresh.h"

#include <FL/Fl.H>

#include <chrono>
#include <set>

namespace fltkview {
namespace {

// The common display refresh; the view has no way to ask X for the real one
// without another library, and a faster display only shows the bar smoother.
constexpr double kRefreshSeconds = 1.0 / 60.0;

std::set<Fl_Window*> pending;
bool scheduled = false;
bool redrawnOnce = false;
std::chrono::steady_clock::time_point lastRedraw;

double secondsSinceLastRedraw() {
  if (!redrawnOnce) return kRefreshSeconds;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - lastRedraw).count();
}

// FLTK draws what is damaged at its next check, which the program's next
// PeekMessageA makes.
void redrawPending(void*) {
  scheduled = false;
  redrawnOnce = true;
  lastRedraw = std::chrono::steady_clock::now();
  for (Fl_Window* view : pending) view->redraw();
  pending.clear();
}

}  // namespace

void redrawSoon(Fl_Window* view) {
  pending.insert(view);
  if (scheduled) return;
  const double since = secondsSinceLastRedraw();
  if (since >= kRefreshSeconds) {
    redrawPending(nullptr);
    return;
  }
  scheduled = true;
  Fl::add_timeout(kRefreshSeconds - since, redrawPending);
}

void forgetRedraw(Fl_Window* view) { pending.erase(view); }

}  // namespace fltkview
