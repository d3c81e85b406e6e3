// "DIALOG_2": the old password checked before the new one is compared with
// its confirmation, the first 43 characters of each field, the three boxes,
// and the ways out.
#include <gtest/gtest.h>

#include <string>

#include "config_dialog_fixture.h"
#include "saver/config_dialog.h"
#include "saver/password_dialog.h"
#include "saver/settings.h"
#include "settings_file_bytes.h"

namespace {

using PasswordDialog = ConfigDialogTest;

// Queues the body as the dialog's one action and then opens the dialog. The order matters:
// DialogBoxParamA is modal and returns only after the dialog has ended, so nothing queued later
// could reach it. The body therefore has to close the dialog itself. Locals it captures by
// reference are still alive while it runs.
INT_PTR runPasswordDialog(const std::function<void(HWND)>& body) {
  headless::queueActions({[body](HWND dialog) { body(dialog); }});
  return DialogBoxParamA(GetModuleHandleA(nullptr), "DIALOG_2", nullptr, passwordDialogProc, 0);
}

// Exactly as long as the part of a field that counts, so whatever is appended to it lies beyond
// the cut.
const std::string k43(43, 'x');

// One attempt at a change: the state before, what is typed into the three fields, and the outcome.
// In refused rows inForce repeats the state before; an empty inForce means that no password is
// stored.
struct ChangeCase {
  const char* name;
  const char* before;  // null: no password set
  std::string old;
  std::string entered;
  std::string confirmed;
  const char* message;
  bool closes;
  std::string inForce;  // the text that matches afterwards
};
// Found by googletest through argument-dependent lookup, so a failing row shows its name and not
// the struct's bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PasswordChange : public ConfigDialogTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(PasswordChange, ChecksTheOldThenTheConfirmation) {
  const ChangeCase& c = GetParam();
  // A row with null skips the call, as an empty text would be a password value of its own here.
  if (c.before != nullptr) saverSettings.setPassword(c.before);
  HWND owner = nullptr;
  INT_PTR result = runPasswordDialog([&](HWND dialog) {
    owner = dialog;
    // Field 100 takes the old password, 101 the new one and 102 its confirmation. Rows without a
    // password leave c.old empty, so nothing is typed into the disabled field.
    EXPECT_EQ(item(dialog, 100).enabled, c.before != nullptr);
    for (int id : {100, 101, 102}) EXPECT_EQ(itemText(dialog, id), "") << id;
    headless::typeText(GetDlgItem(dialog, 100), c.old);
    headless::typeText(GetDlgItem(dialog, 101), c.entered);
    headless::typeText(GetDlgItem(dialog, 102), c.confirmed);
    clickItem(dialog, IDOK);
    // Visibility tells whether the dialog ended: EndDialog hides the window at once, while the
    // modal call returns only later, after this body.
    EXPECT_EQ(!IsWindowVisible(dialog), c.closes);
    if (!c.closes) {
      // Retried as often as the user likes: the fields stay as they were.
      EXPECT_EQ(itemText(dialog, 101), c.entered);
      EXPECT_EQ(itemText(dialog, 102), c.confirmed);
      // A refused dialog is still open and has to be cancelled, or the modal call would not come
      // back.
      clickItem(dialog, IDCANCEL);
      EXPECT_FALSE(IsWindowVisible(dialog));
    }
  });
  // A change and a cancel after a refusal both give 0, so the result does not tell the caller
  // whether the password changed.
  EXPECT_EQ(result, 0);
  const UINT style = static_cast<UINT>(c.closes ? MB_OK | MB_ICONWARNING : MB_OK | MB_ICONERROR);
  // Comparing the whole list also proves that a single box was shown, owned by the password
  // dialog. Success carries the warning icon, a refusal the error icon.
  EXPECT_EQ(shownBoxes(), (std::vector<Box>{{owner, c.message, c.closes ? "Password" : "Error", style}}));
  EXPECT_TRUE(saverSettings.passwordMatches(c.inForce.c_str()));
  // The match alone would not show whether an empty password is kept as no stored form at all.
  EXPECT_EQ(saverSettings.passwordDigest.empty(), c.inForce.empty());
}

// Shown for a first, a replaced and an unset password alike. The three texts are compared in full.
constexpr const char* kChanged = "Your password has been changed.";
constexpr const char* kOldInvalid = "Error: Your old password is not valid!";
constexpr const char* kUnconfirmed = "Error: Your new password was not confirmed!";

// The rows around the 43rd character: k43 + "a" and k43 + "b" are both cut to k43 and so agree.
// k43.substr(1) has 42 characters, so "ab" and "bb" behind it put the differing letters at place
// 43, which still counts. The last lambda turns each row's name into the test's name, so names
// have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordChange,
    testing::Values(
        ChangeCase{"first_password", nullptr, "", "abc", "abc", kChanged, true, "abc"},
        ChangeCase{"none_and_empty_stays_none", nullptr, "", "", "", kChanged, true, ""},
        ChangeCase{"replaced", "secret", "secret", "n3w", "n3w", kChanged, true, "n3w"},
        ChangeCase{"empty_new_unsets", "secret", "secret", "", "", kChanged, true, ""},
        // Reported first, although the new ones differ too.
        ChangeCase{"wrong_old", "secret", "Secret", "a", "b", kOldInvalid, false, "secret"},
        ChangeCase{"empty_old", "secret", "", "x", "x", kOldInvalid, false, "secret"},
        ChangeCase{"unconfirmed", "secret", "secret", "abc", "abd", kUnconfirmed, false, "secret"},
        ChangeCase{"case_counts", nullptr, "", "abc", "ABC", kUnconfirmed, false, ""},
        ChangeCase{"differ_only_after_the_43rd", nullptr, "", k43 + "a", k43 + "b", kChanged, true, k43},
        ChangeCase{"differ_at_the_43rd", nullptr, "", k43.substr(1) + "ab", k43.substr(1) + "bb", kUnconfirmed, false,
                   ""},
        ChangeCase{"old_counts_by_43", "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy",
                   "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyzz", "q", "q", kChanged, true, "q"}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// The two fields differ only in their tails, so the change goes through and the tails are dropped
// from what is stored.
TEST_F(PasswordDialog, TheStoredPasswordIsTheFirst43Characters) {
  runPasswordDialog([](HWND dialog) {
    headless::typeText(GetDlgItem(dialog, 101), k43 + "tail");
    headless::typeText(GetDlgItem(dialog, 102), k43 + "other");
    clickItem(dialog, IDOK);
  });
  EXPECT_TRUE(saverSettings.passwordMatches(k43.c_str()));
  // 42 characters must not match; a cut one place too early would let them.
  EXPECT_FALSE(saverSettings.passwordMatches(k43.substr(1).c_str()));
}

// Emptiness of the stored form decides, not the flag.
TEST_F(PasswordDialog, TheOldFieldIsDisabledWhileNoPasswordIsSet) {
  // The flag is on while the stored form is empty, so the two disagree and the test shows which
  // one the dialog follows.
  saverSettings.passwordEnabled = 1;
  runPasswordDialog([](HWND dialog) {
    EXPECT_FALSE(item(dialog, 100).enabled);
    // Field 100 is disabled and cannot take the focus, so it goes to the new password.
    EXPECT_TRUE(item(dialog, 101).focused);
    clickItem(dialog, IDCANCEL);
  });
}

TEST_F(PasswordDialog, WithAPasswordSetTheOldFieldTakesTheFocus) {
  saverSettings.setPassword("secret");
  runPasswordDialog([](HWND dialog) {
    EXPECT_TRUE(item(dialog, 100).enabled);
    EXPECT_TRUE(item(dialog, 100).focused);
    clickItem(dialog, IDCANCEL);
  });
}

TEST_F(PasswordDialog, EscapeAndCancelChangeNothing) {
  saverSettings.setPassword("secret");
  // The stored form itself is compared after each way out, so a password that was replaced or
  // cleared would show.
  const std::string before = saverSettings.passwordDigest;
  for (bool escape : {true, false}) {
    INT_PTR result = runPasswordDialog([escape](HWND dialog) {
      // The fields hold a change that "Ok" would accept, so only the way out keeps it from
      // happening.
      headless::typeText(GetDlgItem(dialog, 100), "secret");
      headless::typeText(GetDlgItem(dialog, 101), "new");
      headless::typeText(GetDlgItem(dialog, 102), "new");
      if (escape) {
        headless::pressKey(dialog, VK_ESCAPE);
      } else {
        clickItem(dialog, IDCANCEL);
      }
      EXPECT_FALSE(IsWindowVisible(dialog));
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(saverSettings.passwordDigest, before);
  }
  // Checked once after both runs: neither Escape nor Cancel shows a box.
  EXPECT_TRUE(shownBoxes().empty());
}

// 1 for the set-up and for its two commands, handled or refused alike; 0
// for everything else, which the dialog manager then handles.
TEST_F(PasswordDialog, AnswersOneForItsSetUpAndItsTwoCommandsOnly) {
  // With a password set and field 100 left empty, the IDOK below is refused and the dialog stays
  // open for the messages after it.
  saverSettings.setPassword("secret");
  runPasswordDialog([](HWND dialog) {
    LPARAM field = reinterpret_cast<LPARAM>(GetDlgItem(dialog, 101));
    // The procedure is called directly because the dialog manager would swallow its return value.
    EXPECT_EQ(passwordDialogProc(dialog, WM_INITDIALOG, 0, 0), 1);
    EXPECT_EQ(passwordDialogProc(dialog, WM_COMMAND, MAKEWPARAM(101, EN_CHANGE), field), 0);
    EXPECT_EQ(passwordDialogProc(dialog, WM_PAINT, 0, 0), 0);
    EXPECT_EQ(passwordDialogProc(dialog, WM_COMMAND, IDOK, 0), 1);  // refused: the old one is wrong
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(passwordDialogProc(dialog, WM_COMMAND, IDCANCEL, 0), 1);
  });
  // The one box comes from the refused IDOK; the cancel adds none.
  EXPECT_EQ(shownBoxes().size(), 1u);
}

// Enter in a field is "Ok", as no button is the default one.
TEST_F(PasswordDialog, EnterInAFieldIsOk) {
  runPasswordDialog([](HWND dialog) {
    headless::typeText(GetDlgItem(dialog, 101), "enter");
    headless::typeText(GetDlgItem(dialog, 102), "enter");
    headless::pressKey(dialog, VK_RETURN);
    EXPECT_FALSE(IsWindowVisible(dialog));
  });
  EXPECT_TRUE(saverSettings.passwordMatches("enter"));
}

// An empty new password unsets the password; each run starts with three
// empty fields; "Apply" then refuses while the flag is on.
TEST_F(PasswordDialog, AnEmptyNewPasswordUnsetsItAndApplyRefusesTheFlag) {
  saverSettings.setPassword("secret");
  saverSettings.passwordEnabled = 1;
  HWND owner = nullptr;
  // The password dialog opens modally inside the click on 171, so its action has to be queued
  // before each click.
  runConfigDialog([&](HWND dialog) {
    owner = dialog;
    headless::queueActions({[](HWND inner) {
      // Fields 101 and 102 stay empty and so agree with each other, which makes this a confirmed
      // empty password.
      headless::typeText(GetDlgItem(inner, 100), "secret");
      clickItem(inner, IDOK);
    }});
    clickItem(dialog, 171);
    headless::queueActions({[](HWND inner) {
      for (int id : {100, 101, 102}) EXPECT_EQ(itemText(inner, id), "") << id;
      EXPECT_FALSE(item(inner, 100).enabled);
      clickItem(inner, IDCANCEL);
    }});
    clickItem(dialog, 171);
    clickItem(dialog, 113);
    // The refused "Apply" leaves the changes pending, and the check at the end finds no file
    // written.
    EXPECT_TRUE(isDirty(dialog));
  });
  // Asserted, as the next lines index the list. The first box is the password dialog's, the second
  // belongs to the configuration dialog.
  ASSERT_EQ(shownBoxes().size(), 2u);
  EXPECT_EQ(shownBoxes()[0].text, kChanged);
  EXPECT_EQ(shownBoxes()[1], (Box{owner, "Error: Password enabled but no password set.", "Error", MB_OK | MB_ICONERROR}));
  EXPECT_FALSE(fileExists());
}

// A password changed and then dropped by "Ok" never reaches the file.
TEST_F(PasswordDialog, APasswordDroppedByOkIsNotInTheFile) {
  // The file holds the defaults before the run, so an unchanged file afterwards shows that no
  // trace of the password got in.
  writeFile(defaultsFile());
  runConfigDialog([](HWND dialog) {
    clickItem(dialog, 170);
    headless::queueActions({[](HWND inner) {
      headless::typeText(GetDlgItem(inner, 101), "dropped");
      headless::typeText(GetDlgItem(inner, 102), "dropped");
      clickItem(inner, IDOK);
    }});
    clickItem(dialog, 171);
    clickItem(dialog, 110);
  });
  EXPECT_EQ(savedFile(), defaultsFile());
  // A fresh object reads the file as a later start would, independent of what this run left in
  // memory.
  SaverSettings nextStart;
  nextStart.load(kSettingsName);
  EXPECT_TRUE(nextStart.passwordDigest.empty());
  EXPECT_EQ(nextStart.passwordEnabled, 0);
}

}  // namespace
