// Whole runs of the installer through its own message loop, each in a
// process of its own: the notice, the install-path dialog, the copying in
// idle passes, the abort, the closing messages and the exit codes.
#include <gtest/gtest.h>
#include <win32/headless.h>
#include <win32/headless_wait.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "installer_fixture.h"
#include "setup/installer.h"
#include "setup/installer_state.h"

namespace fs = std::filesystem;

namespace {

const char kNotice[] =
    "Please note: It is recommended that you shut down all\nprograms that are currently running before "
    "continuing.\nIf you have problems installing, restart your computer\nthen try to run this setup program.\n"
    "When ready click ok to continue installation.";
const char kNote[] =
    "It is highly suggested that you configure the\nscreen saver before you use it. Please read\nsetup.wri for "
    "information on configuring the\nscreen saver.";
const char kAbortQuestion[] = "Installation is not complete!\nAre you sure you want to abort?";

// The colour a brush paints, as a rectangle of it shows.
COLORREF brushColor(HBRUSH brush) {
  // A new memory context holds only a one-pixel monochrome bitmap, so a screen-compatible one is
  // selected to keep the colour. The null pen leaves out the outline, and pixel (1, 1) lies inside
  // the filled area.
  HDC mem = CreateCompatibleDC(nullptr);
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
  HGDIOBJ oldBitmap = SelectObject(mem, bitmap);
  HGDIOBJ oldBrush = SelectObject(mem, brush);
  HGDIOBJ oldPen = SelectObject(mem, GetStockObject(NULL_PEN));
  Rectangle(mem, 0, 0, 4, 4);
  const COLORREF color = GetPixel(mem, 1, 1);
  // The old objects go back first, because a bitmap must not be deleted while a context still has
  // it selected.
  SelectObject(mem, oldPen);
  SelectObject(mem, oldBrush);
  SelectObject(mem, oldBitmap);
  DeleteObject(bitmap);
  ReleaseDC(nullptr, screen);
  DeleteDC(mem);
  return color;
}

// Comparing this whole list checks the order of the boxes and also catches one too many.
std::vector<std::string> captions() {
  std::vector<std::string> all;
  for (const auto& box : headless::shownMessageBoxes()) all.push_back(box.caption);
  return all;
}

class InstallerRun : public InstallerTest {
 protected:
  // The sizes add up to the script's second line: 60000 + 1234 = 61234, which is also the final
  // bytesCopied. The seeds differ, so one file's content landing in the other would show. The %C2
  // line between the two pairs makes the run show its one "Disk Change" box.
  void writeTwoFileDisk() const {
    disk_.write("vortalin", patternBytes(60000, 7));
    disk_.write("pass.pag", patternBytes(1234, 8));
    writeScript(scriptText({"Vortaline", "61234", "%D\\Keldsavers", "%Rvortalin", "%W\\vortalin", "%C2",
                            "%Rpass.pag", "%W\\Keldsavers\\pass.pag"}));
  }
  std::string installLog() const { return windows_.read("Keldsavers/install.log"); }
};

TEST_F(InstallerRun, GoesFromTheNoticeToSetupCompleteAndEndsWithZero) {
  writeTwoFileDisk();
  const ChildResult result = runInstaller([] {
    // This action runs while the dialog is open, the only time its edit field and the disabled
    // backdrop can be observed. Its last step must be the click, or the run would stay in the
    // dialog.
    headless::queueActions({[](HWND dialog) {
      EXPECT_EQ(headless::controlState(GetDlgItem(dialog, 102)).text, std::string(std::getenv("WINDIR")));
      EXPECT_FALSE(IsWindowEnabled(backdropWindow)) << "the dialog's owner is disabled while it runs";
      headless::click(GetDlgItem(dialog, IDOK));
    }});
    // The hooks and the end check outlive the function that arranges them, so what they share is
    // static. The vector below is also constructed before atRunEnd registers its handler; exit
    // works in reverse order, so the check reads it before it is destroyed.
    static int waitsBefore = 0;
    // "Setup complete!" still finds the copy running, the note after it no
    // longer.
    static std::vector<std::string> copyingAtBoxes;
    headless::onMessageBox([](const headless::ShownMessageBox& box) {
      copyingAtBoxes.push_back(box.caption + " " + std::to_string(installerState.copying));
    });
    onIdlePasses(100, [](int pass) {
      if (pass == 1) {
        // Taken at the first idle pass, so waits during the notice and the path dialog do not
        // count against the copy loop.
        waitsBefore = headless::messageWaits().count;
        const headless::ControlState backdrop = headless::controlState(backdropWindow);
        EXPECT_EQ(backdrop.className, "Setup");
        WNDCLASSEXA setup{};
        ASSERT_NE(GetClassInfoExA(GetModuleHandleA(nullptr), "Setup", &setup), FALSE);
        EXPECT_EQ(setup.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
        EXPECT_EQ(setup.lpfnWndProc, backdropWindowProc);
        EXPECT_EQ(setup.cbClsExtra, 0);
        EXPECT_EQ(setup.cbWndExtra, 0);
        EXPECT_NE(setup.hIcon, nullptr);
        // LoadIconA hands out a shared icon, so loading the same resource again gives the same
        // handle and the two can be compared directly.
        EXPECT_EQ(setup.hIcon, LoadIconA(GetModuleHandleA(nullptr), "MAINICON"));
        EXPECT_EQ(setup.hIconSm, setup.hIcon);
        EXPECT_EQ(setup.hCursor, LoadCursorA(nullptr, IDC_ARROW));
        // A brush handle does not tell its colour, so the brush is painted and the pixel compared.
        EXPECT_EQ(brushColor(setup.hbrBackground), GetSysColor(COLOR_APPWORKSPACE));
        EXPECT_EQ(setup.lpszMenuName, nullptr);
        EXPECT_EQ(backdrop.text, "Keldmark Setup");
        EXPECT_EQ(backdrop.style & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
        EXPECT_TRUE(backdrop.visible && backdrop.enabled);
        // A maximised window may reach past the screen with its frame, so the edges are checked as
        // bounds and not as exact values.
        EXPECT_TRUE(backdrop.rect.left <= 0 && backdrop.rect.top <= 0 && backdrop.rect.right >= 1280 &&
                    backdrop.rect.bottom >= 1024)
            << "maximised over the whole screen";
        EXPECT_STREQ(installerState.windowsDir, std::getenv("WINDIR"));
        EXPECT_STREQ(installerState.setupFileName, "setupNT.xdt");
        EXPECT_EQ(headless::controlState(installerState.progressDialog).text, "Keldmark screen saver install");
        EXPECT_EQ(GetWindow(installerState.progressDialog, GW_OWNER), backdropWindow);
      }
    });
    atRunEnd([] {
      // Equal counts at the end mean that no wait took place from the first idle pass to the exit,
      // the closing boxes included.
      EXPECT_EQ(headless::messageWaits().count, waitsBefore) << "the loop never waits while copying";
      EXPECT_EQ(captions(), (std::vector<std::string>{"Setup", "Disk Change", "Finished setup", "Information"}));
      const auto& boxes = headless::shownMessageBoxes();
      ASSERT_EQ(boxes.size(), 4u);
      EXPECT_EQ(boxes[0].text, kNotice);
      EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONINFORMATION));
      EXPECT_EQ(boxes[0].owner, nullptr);
      EXPECT_EQ(boxes[2].text, "Setup complete!");
      EXPECT_EQ(boxes[2].style, static_cast<UINT>(MB_ICONWARNING));
      EXPECT_EQ(boxes[2].owner, installerState.progressDialog);
      EXPECT_EQ(boxes[3].text, kNote);
      EXPECT_EQ(boxes[3].style, static_cast<UINT>(MB_ICONINFORMATION));
      EXPECT_EQ(boxes[3].owner, installerState.progressDialog);
      // Each entry is a caption and the value of copying as that box came up. The change from 1 to
      // 0 between the last two fixes the order: copying is cleared after "Setup complete!" is
      // answered and before the note is shown.
      EXPECT_EQ(copyingAtBoxes,
                (std::vector<std::string>{"Setup 0", "Disk Change 1", "Finished setup 1", "Information 0"}));
      EXPECT_EQ(installerState.copying, 0);
      EXPECT_EQ(installerState.bytesCopied, 61234);
    });
  });
  EXPECT_EQ(result.how, "exit code 0");
  EXPECT_EQ(windows_.read("vortalin"), disk_.read("vortalin"));
  EXPECT_EQ(windows_.read("Keldsavers/pass.pag"), disk_.read("pass.pag"));
  // The explicit length 4 keeps the three zero bytes, where a plain conversion would stop after
  // the first byte. The name follows with its own closing zero, so the log is 4 + 9 + 1 = 14
  // bytes.
  const std::string listOfOne = std::string("\x01\x00\x00\x00", 4) + "Vortaline" + '\0';
  EXPECT_EQ(installLog(), listOfOne);

  // Once more on top: the same files, the product still listed once.
  const ChildResult again = runInstaller([] { acceptInstallPath(); });
  // Only the files of the first run carry over, as its global state ended with its process. An
  // entry appended without a look at the existing log would make the log longer than listOfOne.
  EXPECT_EQ(again.how, "exit code 0");
  EXPECT_EQ(windows_.read("vortalin"), disk_.read("vortalin"));
  EXPECT_EQ(installLog(), listOfOne);
}

TEST_F(InstallerRun, CancelSetupAsksAndOnlyYesEndsTheRunWithOne) {
  writeTwoFileDisk();
  const ChildResult result = runInstaller([] {
    // Answers are used up in order, so the notice needs its own IDOK; without it the notice would
    // take IDNO and the first question would get IDYES.
    headless::answerNextMessageBoxes({IDOK, IDNO, IDYES});  // the notice, then the two questions
    // One action is used for each turn of the same dialog. The second can run only because No left
    // the dialog open, and it gives the second question its cause.
    headless::queueActions({[](HWND dialog) { headless::click(GetDlgItem(dialog, IDCANCEL)); },
                            [](HWND dialog) {
                              EXPECT_TRUE(IsWindowVisible(dialog)) << "No keeps the dialog open";
                              EXPECT_EQ(headless::controlState(GetDlgItem(dialog, 102)).text,
                                        std::string(std::getenv("WINDIR")));
                              headless::pressKey(dialog, VK_ESCAPE);  // Esc is "Cancel Setup" too
                            }});
    atRunEnd([] {
      const auto boxes = boxesCaptioned("Abort");
      ASSERT_EQ(boxes.size(), 2u) << shownTexts();
      EXPECT_EQ(boxes[0].text, kAbortQuestion);
      EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
      EXPECT_EQ(headless::findTopLevel("Keldmark screen saver install"), nullptr) << "no progress dialog";
      EXPECT_EQ(installerState.finished, 1);
    });
  });
  // Exit code 1 marks a run given up in the path dialog; closing the backdrop during the copy
  // gives 0 instead.
  EXPECT_EQ(result.how, "exit code 1");
  EXPECT_TRUE(fs::is_empty(windows_.path())) << "nothing was created";
}

TEST_F(InstallerRun, ClosingTheBackdropMidCopyEndsWithZeroAndKeepsWhatWasWritten) {
  writeTwoFileDisk();
  const ChildResult result = runInstaller([] {
    acceptInstallPath();
    onIdlePasses(100, [](int pass) {
      // The hook comes before the work of its pass, so closing here leaves exactly one slice
      // written. That slice must be shorter than the 60000-byte source for the test to show a
      // partial file.
      if (pass == 3) closeBackdrop();  // pass 1 opened the first pair, pass 2 copied a slice
    });
  });
  EXPECT_EQ(result.how, "exit code 0");
  EXPECT_EQ(windows_.read("vortalin"), disk_.read("vortalin").substr(0, kChunkBytes));
  EXPECT_FALSE(windows_.exists("Keldsavers/pass.pag"));
}

TEST_F(InstallerRun, CancelThenNoResumesWithTheNextSliceAndYesStopsTheCopy) {
  writeTwoFileDisk();
  const ChildResult result = runInstaller([] {
    acceptInstallPath();
    // Entry i is recorded before pass i + 1 does its work, so bytes[2] is the count seen at pass
    // 3. Both vectors are constructed before atRunEnd is called and so are still alive when the
    // check reads them at exit.
    static std::vector<int> bytes;
    static std::vector<int> waits;
    onIdlePasses(100, [](int pass) {
      bytes.push_back(installerState.bytesCopied);
      waits.push_back(headless::messageWaits().count);
      HWND cancel = GetDlgItem(installerState.progressDialog, IDCANCEL);
      if (pass == 3) {
        // The answer has to be in place before the click brings up the question.
        headless::answerNextMessageBoxes({IDNO});
        headless::click(cancel);
      }
      if (pass == 5) {
        headless::answerNextMessageBoxes({IDYES});
        headless::click(cancel);
      }
      // Yes stops the copy but not the program: the loop goes on with idle passes until the
      // backdrop is closed, so without this line the run would reach the limit of 100 passes.
      if (pass == 9) closeBackdrop();
    });
    atRunEnd([] {
      // Before pass n the loop has done n - 1 passes: open, a slice, then
      // the question (no pass), the next slice, the question again.
      EXPECT_EQ(bytes, (std::vector<int>{0, 0, kChunkBytes, kChunkBytes, 2 * kChunkBytes, 2 * kChunkBytes,
                                         2 * kChunkBytes, 2 * kChunkBytes, 2 * kChunkBytes}));
      ASSERT_EQ(waits.size(), 9u);
      // waits[0] to waits[4] cover passes 1 to 5, the question answered with No among them, so
      // asking and resuming add no wait either.
      EXPECT_EQ(waits[4], waits[0]) << "no wait while copying";
      // These entries belong to passes 9 and 6, which lie three passes apart; three waits
      // therefore mean one for each pass. A loop without waits would give 0.
      EXPECT_EQ(waits[8] - waits[5], 3) << "after the abort, one wait per idle pass";
      EXPECT_EQ(boxesCaptioned("Abort").size(), 2u);
      EXPECT_TRUE(boxesCaptioned("Finished setup").empty());
      EXPECT_EQ(installerState.copying, 0);
    });
  });
  EXPECT_EQ(result.how, "exit code 0");
  // The abort leaves the unfinished destination in place: two slices were written, one before the
  // question answered with No and one after it.
  EXPECT_EQ(windows_.read("vortalin").size(), 2u * kChunkBytes) << "the open pair as far as written";
}

TEST_F(InstallerRun, AFailedSetUpWaitsForTheBackdropToBeClosedWithoutSpinning) {
  // No script on the disk.
  const ChildResult result = runInstaller([] {
    acceptInstallPath();
    static int firstWaits = 0;
    onIdlePasses(100, [](int pass) {
      if (pass == 1) firstWaits = headless::messageWaits().count;
      if (pass == 6) {
        // From pass 1 to pass 6 there are five gaps, so five waits are due. Fewer would mean the
        // idle loop was spinning.
        EXPECT_EQ(headless::messageWaits().count - firstWaits, 5) << "one wait after each idle pass";
        EXPECT_GT(headless::messageWaits().lastTimeoutMs, 0u);
        EXPECT_LE(headless::messageWaits().lastTimeoutMs, 1000u) << "a brief wait, then a look again";
        closeBackdrop();
      }
    });
    atRunEnd([] {
      EXPECT_EQ(captions(), (std::vector<std::string>{"Setup", "Fatal error"}));
    });
  });
  // The failed set-up does not set the exit code: the run ends through the closed backdrop, with
  // 0. A failure while copying ends the run by itself with 1, as RunEndingEarly checks.
  EXPECT_EQ(result.how, "exit code 0");
}

TEST_F(InstallerRun, AScriptWithoutPairsIsCompleteAfterItsSetUp) {
  // The total is 0 and no %R or %W line follows, so there is no pair to open and no slice to copy.
  // The run still has to show both closing boxes, end without the backdrop being closed, and write
  // the log.
  writeScript(scriptText({"Vortaline", "0", "%D\\Keldsavers"}));
  const ChildResult result = runInstaller([] {
    acceptInstallPath();
    atRunEnd([] {
      EXPECT_EQ(captions(), (std::vector<std::string>{"Setup", "Finished setup", "Information"})) << shownTexts();
    });
  });
  EXPECT_EQ(result.how, "exit code 0");
  EXPECT_TRUE(windows_.exists("Keldsavers/install.log"));
}

// A leading '-' in destination is a mark and no part of the path: it asks for a source that is not
// on the disk and is cut off before the script is written.
struct EarlyEnd {
  const char* label;
  const char* destination;
  const char* message;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EarlyEnd; otherwise a failing case would be printed as raw bytes.
void PrintTo(const EarlyEnd& c, std::ostream* os) { *os << c.label; }

class RunEndingEarly : public InstallerRun, public testing::WithParamInterface<EarlyEnd> {};

TEST_P(RunEndingEarly, TellsTheUserAndEndsWithOne) {
  // /dev/full can be opened, but each write to it fails for lack of space. Through the link,
  // "%W\full" passes the creating step and fails only at the writing one.
  ASSERT_EQ(::symlink("/dev/full", windows_.file("full").c_str()), 0);
  disk_.write("first", "kept");
  disk_.write("second", patternBytes(30000));
  // The total is 4 + 30000 = 30004 bytes. For "-\second" both comparisons hold: the source becomes
  // "%Rmissing", and adding the true comparison, 1, to the pointer skips the mark and gives
  // "%W\second". For "\full" the pointer moves by 0, which gives "%Rsecond" and "%W\full".
  writeScript(scriptText({"Vortaline", "30004", "%Rfirst", "%W\\first",
                          std::string(GetParam().destination[0] == '-' ? "%Rmissing" : "%Rsecond"),
                          std::string("%W") + (GetParam().destination + (GetParam().destination[0] == '-'))}));
  // Held as a string and captured by value, so the check that runs at exit owns its copy and
  // refers to no local of this test.
  const std::string message = GetParam().message;
  const ChildResult result = runInstaller([message] {
    acceptInstallPath();
    atRunEnd([message] {
      const auto fatal = boxesCaptioned("Fatal error");
      ASSERT_EQ(fatal.size(), 1u) << shownTexts();
      EXPECT_EQ(fatal[0].text, message);
      EXPECT_TRUE(boxesCaptioned("Finished setup").empty());
    });
  });
  EXPECT_EQ(result.how, "exit code 1");
  // The first pair was complete before the second failed, and the failure does not take it back.
  EXPECT_EQ(windows_.read("first"), "kept");
}

// The script has no %D line, so the folder "nowhere" does not exist and creating a file in it
// fails. The three cases thus stop at the source, at creating the destination and at writing it.
INSTANTIATE_TEST_SUITE_P(
    Failures, RunEndingEarly,
    testing::Values(EarlyEnd{"a source that cannot be opened", "-\\second",
                             "Source file could not be opened!\nAborting setup!"},
                    EarlyEnd{"a destination that cannot be created", "\\nowhere\\second",
                             "Destination file could not be created!\nAborting setup!"},
                    EarlyEnd{"a destination that cannot be written", "\\full",
                             "Destination file could not be written!\nAborting setup!"}));

TEST(SetupFileName, FollowsTheLineOfTheSystem) {
  // GetVersion puts the major version in the lowest byte, the minor in the next and, on NT, the
  // build in the high word: 0x0565 is 1381. Both values here have major version 4, so that byte
  // cannot tell the two lines apart; the top bit does.
  EXPECT_STREQ(setupFileNameFor(0x05650004u), "setupNT.xdt");  // NT 4.0, build 1381
  EXPECT_STREQ(setupFileNameFor(0xC0000A04u), "setup.xdt");   // the 95 line: high bit set
  EXPECT_STREQ(setupFileNameFor(GetVersion()), "setupNT.xdt");
}

}  // namespace
