/*
 * Opens "DIALOG_1" modally with a scripted user in place of a real one and gives the tests small
 * helpers to read and work its controls. A test sets up the record and the display, then hands
 * runConfigDialog a body, which is queued first and acts once the dialog runs. The record, the
 * pending mode and the list flag are globals, so the constructor resets them and the destructor
 * puts the record back to its defaults.
 */
#include "config_dialog_fixture.h"

#include <filesystem>
#include <ostream>

#include "saver/config_dialog.h"
#include "saver/settings.h"

const std::vector<ProbedDisplayMode> kPlainDisplay = {{640, 480, 32, 60}};
const std::vector<ProbedDisplayMode> kSmallDisplay = {{320, 240, 32, 60}};

// windows_ is declared before current_, so the directory exists when current_ takes its path and
// outlives it at destruction.
ConfigDialogTest::ConfigDialogTest() : current_(windows_.path()) {
  windows_.makeDir("Keldsavers");
  display_.emplace(kPlainDisplay);
  saverSettings.setDefaults();
  saverSettings.modeList = nullptr;
  pendingMode = 49;
  modeListArmed = 0;
}

ConfigDialogTest::~ConfigDialogTest() {
  saverSettings.setDefaults();
  saverSettings.modeList = nullptr;
}

void ConfigDialogTest::useDisplay(std::vector<ProbedDisplayMode> modes) {
  bool present = !modes.empty();
  display_.reset();
  display_.emplace(std::move(modes), present);
}

INT_PTR ConfigDialogTest::runConfigDialog(const std::function<void(HWND)>& body) {
  headless::queueActions({[body](HWND dialog) {
    body(dialog);
    // The body may have ended the dialog itself, so "Ok" is clicked only on one that still exists
    // and shows.
    if (IsWindow(dialog) && IsWindowVisible(dialog)) clickItem(dialog, 110);
  }});
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "DIALOG_1", nullptr, configDialogProc, 0);
  // Also catches an action that a body queued for an inner dialog that never opened.
  EXPECT_EQ(headless::pendingActions(), 0u);
  return result;
}

std::string ConfigDialogTest::savedFile() const { return windows_.read("Keldsavers/vortalin.ini"); }
bool ConfigDialogTest::fileExists() const { return windows_.exists("Keldsavers/vortalin.ini"); }
void ConfigDialogTest::writeFile(const std::string& bytes) const { windows_.write("Keldsavers/vortalin.ini", bytes); }
void ConfigDialogTest::removeDataDirectory() const { std::filesystem::remove_all(windows_.file("Keldsavers")); }

headless::ControlState item(HWND dialog, int id) { return headless::controlState(GetDlgItem(dialog, id)); }

// "Cancel" and "Apply" go together; a test that finds them apart fails.
bool isDirty(HWND dialog) {
  bool cancel = item(dialog, 111).enabled;
  bool apply = item(dialog, 113).enabled;
  EXPECT_EQ(cancel, apply) << "Cancel and Apply disagree";
  return apply;
}

bool isChecked(HWND dialog, int id) { return item(dialog, id).checked; }
std::string itemText(HWND dialog, int id) { return item(dialog, id).text; }
std::vector<std::string> modeLines(HWND dialog) { return item(dialog, 150).lines; }

void clickItem(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  ASSERT_NE(control, nullptr) << "no control " << id;
  headless::click(control);
}

void retype(HWND dialog, int id, const std::string& text) {
  HWND field = GetDlgItem(dialog, id);
  headless::focus(field);
  SendMessageA(field, EM_SETSEL, 0, -1);
  // The whole text is selected, and typing nothing would leave it there, so an empty text needs a
  // Backspace to delete the selection.
  if (text.empty()) {
    headless::pressKey(dialog, VK_BACK);
  } else {
    headless::typeText(field, text);
  }
}

void PrintTo(const Box& box, std::ostream* os) {
  *os << "{owner " << box.owner << ", \"" << box.text << "\", \"" << box.caption << "\", style 0x" << std::hex
      << box.style << std::dec << "}";
}

std::vector<Box> shownBoxes() {
  std::vector<Box> boxes;
  for (const headless::ShownMessageBox& shown : headless::shownMessageBoxes())
    boxes.push_back({shown.owner, shown.text, shown.caption, shown.style});
  return boxes;
}
