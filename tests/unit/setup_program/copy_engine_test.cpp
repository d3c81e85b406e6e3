// The copy engine's idle passes, made one at a time as the loop makes them:
// disk prompts, the names shown, slices of at most 25,000 bytes, the pass
// that meets the end, repaints, and every way a pair can fail.
#include <gtest/gtest.h>
#include <win32/headless.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "installer_fixture.h"
#include "setup/installer.h"
#include "setup/installer_state.h"
#include "setup/progress_bar.h"

namespace fs = std::filesystem;

namespace {

constexpr COLORREF kMark = RGB(255, 0, 0);

class CopyEngine : public InstallerTest {
 protected:
  // The script's lines after its byte total; the set-up runs.
  void start(std::initializer_list<std::string> records, int totalBytes = 1000) {
    std::string text = scriptText({"Vortaline", std::to_string(totalBytes)});
    for (const std::string& record : records) text += record + "\n";
    writeScript(text);
    ASSERT_NE(openProgressDialog(), nullptr);
    ASSERT_EQ(installerState.copying, 1) << shownTexts();
  }

  // One pass; what it did: 'o' opened a pair, 'c' copied, 'e' closed a pair
  // at its end, with '+' when the box was repainted, '!' on a failure.
  std::string pass() {
    HDC dc = GetDC(dialog_);
    SetPixel(dc, kProgressBoxX, kProgressBoxY, kMark);
    const bool opening = installerState.needOpen == 1;
    const int pair = installerState.currentPair;
    const bool going = idlePass();
    const bool repainted = GetPixel(dc, kProgressBoxX, kProgressBoxY) != kMark;
    ReleaseDC(dialog_, dc);
    std::string did = opening ? "o" : (installerState.currentPair != pair ? "e" : "c");
    if (repainted) did += "+";
    if (!going) did += "!";
    return did;
  }
  std::vector<std::string> passesUntilDone(int most = 20) {
    std::vector<std::string> did;
    while (installerState.finished != 1 && static_cast<int>(did.size()) < most) {
      did.push_back(pass());
      if (did.back().back() == '!') break;
    }
    return did;
  }
  std::string controlText(int id) const { return headless::controlState(GetDlgItem(dialog_, id)).text; }
};

using Passes = std::vector<std::string>;

TEST_F(CopyEngine, ASourceOfExactlyOneSliceTakesThreePasses) {
  disk_.write("a", patternBytes(kChunkBytes));
  start({"%Ra", "%W\\a"}, kChunkBytes);
  EXPECT_EQ(pass(), "o");
  EXPECT_EQ(pass(), "c+");
  EXPECT_EQ(installerState.bytesCopied, kChunkBytes);
  EXPECT_EQ(installerState.needOpen, 0) << "all 25,000 read, the end not met yet";
  EXPECT_EQ(pass(), "e+") << "the first read meets the end and closes the pair";
  EXPECT_EQ(installerState.bytesCopied, kChunkBytes);
  EXPECT_EQ(installerState.finished, 1);
  EXPECT_EQ(windows_.read("a"), disk_.read("a"));
}

TEST_F(CopyEngine, ALongerSourceGoesInSlicesAndTheShortOneEndsIt) {
  disk_.write("a", patternBytes(60000, 3));
  disk_.write("b", patternBytes(10, 4));
  start({"%Ra", "%W\\a", "%Rb", "%W\\b"});
  EXPECT_EQ(passesUntilDone(), (Passes{"o", "c+", "c+", "e+", "o", "e+"}));
  EXPECT_EQ(installerState.bytesCopied, 60010);
  EXPECT_EQ(windows_.read("a"), disk_.read("a"));
  EXPECT_EQ(windows_.read("b"), disk_.read("b"));
}

TEST_F(CopyEngine, TheCountNeverDecreasesPastTheRangeOfAnInt32) {
  disk_.write("a", patternBytes(100));
  start({"%Ra", "%W\\a"});
  installerState.bytesCopied = 2147483647 - 10;  // as after 2 GiB of earlier pairs
  passesUntilDone();
  EXPECT_EQ(installerState.bytesCopied, 2147483647);
  EXPECT_EQ(windows_.read("a"), disk_.read("a"));
}

TEST_F(CopyEngine, AnEmptySourceMakesAnEmptyDestinationAndCountsNothing) {
  disk_.write("empty", "");
  disk_.write("b", "bee");
  start({"%Rempty", "%W\\empty", "%Rb", "%W\\b"});
  EXPECT_EQ(pass(), "o");
  EXPECT_TRUE(windows_.exists("empty"));
  EXPECT_EQ(pass(), "e+");
  EXPECT_EQ(installerState.bytesCopied, 0);
  EXPECT_EQ(installerState.finished, 0);
  EXPECT_EQ(passesUntilDone(), (Passes{"o", "e+"}));
  EXPECT_EQ(windows_.read("empty"), "");
}

// The disk's own folder typed as the Windows directory: the file is where it
// belongs already, and must not be emptied by opening it for writing.
TEST_F(CopyEngine, AFileCopiedOntoItselfStaysWholeAndCountsAsCopied) {
  const std::string bytes = patternBytes(30000, 5);
  windows_.write("saver", bytes);
  windows_.write("b", "bee");
  const std::string here = windows_.path() + "/";
  start({"%R" + here + "saver", "%W\\saver", "%R" + here + "b", "%W\\c"});
  EXPECT_EQ(pass(), "o+") << "the pass that opens the pair takes it whole and repaints";
  EXPECT_EQ(windows_.read("saver"), bytes);
  EXPECT_EQ(installerState.bytesCopied, 30000);
  EXPECT_EQ(installerState.currentPair, 1);
  EXPECT_EQ(passesUntilDone(), (Passes{"o", "e+"})) << "the next pair is copied as usual";
  EXPECT_EQ(windows_.read("c"), "bee");
  EXPECT_EQ(installerState.bytesCopied, 30003);
}

TEST_F(CopyEngine, ShowsTheSourceAsWrittenAndTheDestinationGluedToTheWindowsDirectory) {
  windows_.makeDir("win");
  setWindowsDir(windows_.file("win"));
  disk_.makeDir("sub");
  disk_.write("sub/x.scr", "saver");
  // Without a leading backslash nothing separates it from the directory.
  start({"%Rsub/x.scr", "%Wx.scr"});
  pass();
  EXPECT_EQ(controlText(200), "sub/x.scr");
  EXPECT_EQ(controlText(201), windows_.file("win") + "x.scr");
  passesUntilDone();
  EXPECT_EQ(windows_.read("winx.scr"), "saver");
}

TEST_F(CopyEngine, ATrailingBackslashOnTheWindowsDirectoryStillReachesIt) {
  setWindowsDir(windows_.path() + "\\");
  disk_.write("a", "data");
  start({"%Ra", "%W\\Keldsavers\\a"});
  pass();
  EXPECT_EQ(controlText(201), windows_.path() + "\\\\Keldsavers\\a");
  passesUntilDone();
  EXPECT_EQ(windows_.read("Keldsavers/a"), "data");
}

struct PromptCase {
  const char* label;
  std::vector<std::string> records;  // after line 2; pairs a, b, c exist
  std::vector<int> promptBeforePass;  // the pass numbers (from 1) that showed a prompt
  std::vector<std::string> labels;
};
void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.label; }

class DiskPrompts : public CopyEngine, public testing::WithParamInterface<PromptCase> {};

TEST_P(DiskPrompts, AreShownStrictlyInTheirOrderBeforeTheirPair) {
  for (const char* name : {"a", "b", "c"}) disk_.write(name, name);
  std::string text = scriptText({"Vortaline", "3"});
  for (const std::string& record : GetParam().records) text += record + "\n";
  writeScript(text);
  ASSERT_NE(openProgressDialog(), nullptr);
  std::vector<int> shownAt;
  for (int n = 1; installerState.finished != 1 && n < 20; ++n) {
    const std::size_t before = boxesCaptioned("Disk Change").size();
    ASSERT_EQ(pass().find('!'), std::string::npos);
    if (boxesCaptioned("Disk Change").size() != before) shownAt.push_back(n);
  }
  EXPECT_EQ(shownAt, GetParam().promptBeforePass);
  std::vector<std::string> labels;
  for (const auto& box : boxesCaptioned("Disk Change")) {
    labels.push_back(box.text);
    EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(box.owner, dialog_);
  }
  std::vector<std::string> expected;
  for (const std::string& label : GetParam().labels) {
    expected.push_back("Please insert disk number " + label + "\nPress OK to continue installation");
  }
  EXPECT_EQ(labels, expected);
}

// Each pair takes two passes (open, then the end): pair 0 opens in pass 1,
// pair 1 in pass 3, pair 2 in pass 5.
INSTANTIATE_TEST_SUITE_P(
    Scripts, DiskPrompts,
    testing::Values(
        PromptCase{"before the first pair", {"%C1", "%Ra", "%W\\a", "%Rb", "%W\\b"}, {1}, {"1"}},
        PromptCase{"one before each later pair",
                   {"%Ra", "%W\\a", "%C2", "%Rb", "%W\\b", "%CDisk 3", "%Rc", "%W\\c"},
                   {3, 5},
                   {"2", "Disk 3"}},
        PromptCase{"two for one pair: the first only, and none after it",
                   {"%Ra", "%W\\a", "%C2", "%C2b", "%Rb", "%W\\b", "%C3", "%Rc", "%W\\c"},
                   {3},
                   {"2"}},
        PromptCase{"after the last pair: never", {"%Ra", "%W\\a", "%Rb", "%W\\b", "%C9"}, {}, {}}));

TEST_F(CopyEngine, ADiskPromptComesBeforeThePairItBelongsToIsNamed) {
  for (const char* name : {"a", "b"}) disk_.write(name, name);
  start({"%C1", "%Ra", "%W\\a", "%C2", "%Rb", "%W\\b"});
  std::vector<std::string> namesDuringPrompts;
  headless::onMessageBox([&](const headless::ShownMessageBox&) {
    namesDuringPrompts.push_back(controlText(200) + " > " + controlText(201));
  });
  passesUntilDone();
  // Before the first pair nothing is named yet; before the second, the first
  // still is.
  EXPECT_EQ(namesDuringPrompts, (std::vector<std::string>{" > ", "a > " + windows_.path() + "\\a"}));
  EXPECT_EQ(controlText(200), "b");
}

class MissingSource : public CopyEngine, public testing::WithParamInterface<const char*> {};

TEST_P(MissingSource, EndsTheRunAndKeepsWhatWasCopied) {
  disk_.write("a", "first");
  disk_.makeDir("folder");
  start({"%Ra", "%W\\a", std::string("%R") + GetParam(), "%W\\b"});
  EXPECT_EQ(passesUntilDone(), (Passes{"o", "e+", "o!"}));
  const auto boxes = boxesCaptioned("Fatal error");
  ASSERT_EQ(boxes.size(), 1u) << shownTexts();
  EXPECT_EQ(boxes[0].text, "Source file could not be opened!\nAborting setup!");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(boxes[0].owner, dialog_);
  EXPECT_FALSE(IsWindowVisible(dialog_)) << "the progress dialog is ended";
  EXPECT_EQ(windows_.read("a"), "first") << "what was copied before stays";
  EXPECT_FALSE(windows_.exists("b"));
}

// A directory opens for reading on this host, yet is no file to copy; an
// empty name is what a %W without a %R leaves.
INSTANTIATE_TEST_SUITE_P(Sources, MissingSource, testing::Values("nothing", "folder", ""));

TEST_F(CopyEngine, ADestinationThatCannotBeCreatedEndsTheRun) {
  disk_.write("a", "first");
  start({"%Ra", "%W\\nowhere\\a"});
  EXPECT_EQ(passesUntilDone(), (Passes{"o!"}));
  const auto boxes = boxesCaptioned("Fatal error");
  ASSERT_EQ(boxes.size(), 1u) << shownTexts();
  EXPECT_EQ(boxes[0].text, "Destination file could not be created!\nAborting setup!");
  EXPECT_FALSE(IsWindowVisible(dialog_));
}

struct FullDiskCase {
  const char* label;
  std::size_t bytes;
  bool beforeItsEnd;  // the failed write shows in a pass before the one that meets the end
};
void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.label; }

class FullDisk : public CopyEngine, public testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, AWriteThatFailsRemovesThePartAndEndsTheRun) {
  // The destination stands on a device that is always full.
  ASSERT_EQ(::symlink("/dev/full", windows_.file("full").c_str()), 0);
  disk_.write("a", "first");
  disk_.write("big", patternBytes(GetParam().bytes));
  start({"%Ra", "%W\\a", "%Rbig", "%W\\full"});
  const Passes did = passesUntilDone(1000);
  // The first pair, the second opened, slices until the failed one.
  ASSERT_GE(did.size(), 4u);
  EXPECT_EQ(Passes(did.begin(), did.begin() + 3), (Passes{"o", "e+", "o"}));
  EXPECT_EQ(did.back(), "c!");
  for (std::size_t i = 3; i + 1 < did.size(); ++i) EXPECT_EQ(did[i], "c+") << i;
  const std::size_t slices = did.size() - 3;
  const std::size_t passMeetingTheEnd = GetParam().bytes / kChunkBytes + 1;
  if (GetParam().beforeItsEnd) {
    EXPECT_LT(slices, passMeetingTheEnd);
  } else {
    EXPECT_EQ(slices, passMeetingTheEnd);
  }
  const auto boxes = boxesCaptioned("Fatal error");
  ASSERT_EQ(boxes.size(), 1u) << shownTexts();
  EXPECT_EQ(boxes[0].text, "Destination file could not be written!\nAborting setup!");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(boxes[0].owner, dialog_);
  EXPECT_FALSE(IsWindowVisible(dialog_)) << "the progress dialog is ended";
  EXPECT_EQ(installerState.finished, 0);
  EXPECT_FALSE(installerState.sourceStream.is_open());
  EXPECT_FALSE(installerState.destinationStream.is_open());
  EXPECT_FALSE(fs::exists(fs::symlink_status(windows_.file("full")))) << "the part written is removed";
  EXPECT_TRUE(fs::exists("/dev/full"));
  EXPECT_EQ(windows_.read("a"), "first") << "files copied before it stay";
}

// The stream's buffer goes to the file a mebibyte at a time, and whatever
// is left of it at the close.
INSTANTIATE_TEST_SUITE_P(Sizes, FullDisk,
                         testing::Values(FullDiskCase{"a write that fails before the end of its file", 3000000, true},
                                         FullDiskCase{"a short file kept in the stream's buffer until its close",
                                                      100, false}));

TEST_F(CopyEngine, AProgramStaysAProgram) {
  disk_.write("vortalin", "#!/bin/sh\n");
  disk_.write("notes", "text");
  ::chmod(disk_.file("vortalin").c_str(), 0755);
  ::chmod(disk_.file("notes").c_str(), 0644);
  start({"%Rvortalin", "%W\\vortalin", "%Rnotes", "%W\\notes"});
  passesUntilDone();
  EXPECT_EQ(::access(windows_.file("vortalin").c_str(), X_OK), 0);
  struct stat notes;
  ASSERT_EQ(::stat(windows_.file("notes").c_str(), &notes), 0);
  EXPECT_EQ(notes.st_mode & 0111, 0u);
}

TEST_F(CopyEngine, AScriptWithoutPairsFinishesAtItsFirstPass) {
  start({"%D\\Keldsavers", "%C1"});
  EXPECT_EQ(pass(), "o");
  EXPECT_EQ(installerState.finished, 1);
  EXPECT_TRUE(headless::shownMessageBoxes().empty()) << shownTexts();
  EXPECT_FALSE(installerState.sourceStream.is_open());
}

}  // namespace
