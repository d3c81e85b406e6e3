// The configuration dialog run modally on its real template: a fake display
// for the kit's detection, a Windows directory of its own as the current
// one, and the dialog's globals as at process start.
#ifndef VORTALINE_TESTS_SAVER_DIALOGS_CONFIG_DIALOG_FIXTURE_H
#define VORTALINE_TESTS_SAVER_DIALOGS_CONFIG_DIALOG_FIXTURE_H

#include <gtest/gtest.h>
#include <win32/headless.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fake_display.h"
#include "temp_dir.h"

// One 640 x 480 display at 32 bits, unless a test asks for another.
extern const std::vector<ProbedDisplayMode> kPlainDisplay;
// A 320 x 240 display: two modes of each depth, 320 x 200 and 320 x 240.
extern const std::vector<ProbedDisplayMode> kSmallDisplay;

class ConfigDialogTest : public testing::Test {
 protected:
  ConfigDialogTest();
  ~ConfigDialogTest() override;

  // Replaces the display the kit's detection sees; without modes the
  // display cannot be asked at all.
  void useDisplay(std::vector<ProbedDisplayMode> modes);

  // Runs "DIALOG_1" with `body` as the user's part; when the body leaves
  // the dialog open, "Ok" ends it. Gives the dialog's result.
  INT_PTR runConfigDialog(const std::function<void(HWND dialog)>& body);

  // The settings file as "Apply" writes it; empty when there is none.
  std::string savedFile() const;
  bool fileExists() const;
  void writeFile(const std::string& bytes) const;
  // Takes the data directory away, so that no settings file can be made.
  void removeDataDirectory() const;

  TempDir windows_;

 private:
  ScopedCurrentDir current_;
  std::optional<FakeDisplay> display_;
};

// Reading the dialog.
headless::ControlState item(HWND dialog, int id);
bool isDirty(HWND dialog);
bool isChecked(HWND dialog, int id);
std::string itemText(HWND dialog, int id);
std::vector<std::string> modeLines(HWND dialog);

// The user's hand on one control of the dialog.
void clickItem(HWND dialog, int id);
// Replaces a field's whole text by typing.
void retype(HWND dialog, int id, const std::string& text);

// A message box as the user saw it.
struct Box {
  HWND owner;
  std::string text;
  std::string caption;
  UINT style;
  bool operator==(const Box& other) const {
    return owner == other.owner && text == other.text && caption == other.caption && style == other.style;
  }
};
void PrintTo(const Box& box, std::ostream* os);
// Every box shown since the test began.
std::vector<Box> shownBoxes();

#endif
