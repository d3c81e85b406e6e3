// What the saver program's tests share: the saver's statics back at their
// start values, the stand-in kit reset, and the start-up's surroundings (a
// Windows directory of the test's own, the command line, the current
// directory restored afterwards).
#ifndef VORTALINE_TESTS_SAVER_PROGRAM_SUPPORT_H
#define VORTALINE_TESTS_SAVER_PROGRAM_SUPPORT_H

#include <gtest/gtest.h>
#include <win32/headless.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "recording_gl/recording_gl.h"
#include "platform/gltt/gltt.h"
#include "recording_kit/recording_kit.h"
#include "saver/input.h"
#include "saver/object_set.h"
#include "saver/label_font.h"
#include "saver/scene.h"
#include "saver/settings.h"
#include "saver/star_field.h"
#include "temp_dir.h"

namespace saver_program_test {

using recording_gl::Call;

// Every static of the start-up, the scene and the input handlers as the
// process starts with them.
inline void resetSaverStatics() {
  delete starField;
  starField = nullptr;
  promptPicture = nullptr;
  frameworkContext = nullptr;
  delete labelFont;
  labelFont = nullptr;
  SaverState = Running;
  frameCounter = -1;
  typedPassword[0] = '\0';
  typedLength = 0;
  promptTimer = PromptTimer{Idle, 0};
  mouseOriginX = -1;
  mouseOriginY = -1;
  saverSettings.setDefaults();
  // Its pattern state outlives a reset, as in a run; a process starts it at zero.
  objectSet = *std::make_unique<ObjectSet>();
}

// A fresh stand-in kit and saver; the current directory is given back at the end.
class SaverTest : public testing::Test {
 protected:
  SaverTest() : restoreDir_(std::filesystem::current_path().string()) {
    recording_kit::reset();
    resetSaverStatics();
  }
  ~SaverTest() override {
    resetSaverStatics();
    recording_kit::reset();
  }

  // The calls with the given names, in order.
  static std::vector<Call> only(std::initializer_list<std::string> names) { return recording_gl::callsNamed(names); }
  // The kit's calls alone: neither GL, GLU, GLUT nor the font.
  static std::vector<Call> kitCalls() {
    std::vector<Call> out;
    for (const Call& c : recording_gl::calls()) {
      const bool gl = c.name.rfind("gl", 0) == 0;
      const bool font = c.name.rfind("FTFace::", 0) == 0 || c.name.rfind("GLTTFont::", 0) == 0;
      if (!gl && !font) out.push_back(c);
    }
    return out;
  }

 private:
  ScopedCurrentDir restoreDir_;
};

// A Windows directory with its data directory, made current by nothing but
// the start-up; WINDIR points at it for the test.
class WindowsDir {
 public:
  WindowsDir() {
    dir_.makeDir("Keldsavers");
    dir_.makeDir("fonts");
    const char* old = std::getenv("WINDIR");
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    setenv("WINDIR", dir_.path().c_str(), 1);
  }
  ~WindowsDir() {
    if (hadOld_) {
      setenv("WINDIR", old_.c_str(), 1);
    } else {
      unsetenv("WINDIR");
    }
  }
  WindowsDir(const WindowsDir&) = delete;
  WindowsDir& operator=(const WindowsDir&) = delete;

  const TempDir& dir() const { return dir_; }
  std::string settingsFile() const { return dir_.file("Keldsavers/vortalin.ini"); }

 private:
  TempDir dir_;
  bool hadOld_ = false;
  std::string old_;
};

}  // namespace saver_program_test

#endif
