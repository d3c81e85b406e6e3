// The installation disk end to end: build/disk/setup installs into a fresh
// Windows directory, every file the script lists arrives byte for byte, and
// the list of installed products holds the product once, also after a
// second installation on top.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "setup/setup_script.h"
#include "setup_driver.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Listed {
  std::string source;       // on the disk
  std::string destination;  // below the Windows directory, '/' separated
};

// What the disk's script lists, read by the installer's own parser.
std::vector<Listed> listedFiles(const std::string& disk, std::string* product) {
  std::vector<Listed> files;
  ScopedCurrentDir in(disk);
  if (!parseSetupScript("setupNT.xdt")) return files;
  *product = setupScript.productName;
  for (int i = 0; i < setupScript.pairCount; ++i) {
    std::string destination = setupScript.copyPairs[i].destination;
    for (char& c : destination) c = c == '\\' ? '/' : c;
    files.push_back({setupScript.copyPairs[i].source, destination.substr(1)});
  }
  return files;
}

std::string listOfOne(const std::string& product) {
  return std::string("\x01\x00\x00\x00", 4) + product + '\0';
}

// Answers each window as a person would: Enter on the notice, on the path as
// filled in, on each box; a screenshot where one is asked for.
void answer(const std::vector<std::pair<std::string, std::string>>& steps) {
  for (const auto& [title, shot] : steps) {
    ASSERT_TRUE(e2e::waitForWindow(title)) << "no window \"" << title << "\"";
    if (!shot.empty()) {
      EXPECT_TRUE(e2e::screenshot(shot));
    }
    e2e::pressKey("Return");
  }
}

class SetupDisk : public testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (xvfb-run)";
    ASSERT_TRUE(fs::exists(e2e::diskDir() + "/setup")) << "the build lays out " << e2e::diskDir();
    files_ = listedFiles(e2e::diskDir(), &product_);
    ASSERT_FALSE(files_.empty());
  }

  void expectInstalled(const std::string& disk) const {
    for (const Listed& file : files_) {
      const fs::path installed = fs::path(windows_.path()) / file.destination;
      ASSERT_TRUE(fs::exists(installed)) << file.destination;
      EXPECT_EQ(readFile(installed), readFile(fs::path(disk) / file.source)) << file.destination;
    }
    EXPECT_EQ(readFile(fs::path(windows_.path()) / "Keldsavers/install.log"), listOfOne(product_));
  }

  TempDir windows_;
  std::vector<Listed> files_;
  std::string product_;
};

TEST_F(SetupDisk, InstallsEveryListedFileIntoAFreshWindowsDirectory) {
  {
    e2e::RunningProgram setup(e2e::diskDir() + "/setup", "", e2e::diskDir(), windows_.path());
    answer({{"Setup", ""}, {"Install path", "setup_path"}, {"Finished setup", ""}, {"Information", ""}});
    EXPECT_EQ(setup.waitForExit(), 0);
  }
  expectInstalled(e2e::diskDir());
  for (const Listed& file : files_) {
    // A program on the disk is a program once installed.
    if (::access((e2e::diskDir() + "/" + file.source).c_str(), X_OK) == 0) {
      EXPECT_EQ(::access((windows_.path() + "/" + file.destination).c_str(), X_OK), 0) << file.destination;
    }
  }

  // A second installation on top of the first.
  {
    e2e::RunningProgram setup(e2e::diskDir() + "/setup", "", e2e::diskDir(), windows_.path());
    answer({{"Setup", ""}, {"Install path", ""}, {"Finished setup", ""}, {"Information", ""}});
    EXPECT_EQ(setup.waitForExit(), 0);
  }
  expectInstalled(e2e::diskDir());
}

TEST_F(SetupDisk, TheInstalledSaverRunsFromTheWindowsDirectory) {
  const bool saverListed =
      std::any_of(files_.begin(), files_.end(), [](const Listed& file) { return file.destination == "vortalin"; });
  if (!saverListed) GTEST_SKIP() << "this build's disk carries no saver";
  {
    e2e::RunningProgram setup(e2e::diskDir() + "/setup", "", e2e::diskDir(), windows_.path());
    answer({{"Setup", ""}, {"Install path", ""}, {"Finished setup", ""}, {"Information", ""}});
    ASSERT_EQ(setup.waitForExit(), 0);
  }
  // Its settings dialog, opened with /c from anywhere, closed with Esc:
  // exit code 1, as after /c.
  e2e::RunningProgram saver(windows_.path() + "/vortalin", "/c", "/", windows_.path());
  ASSERT_TRUE(e2e::waitForWindow("Vortaline")) << "the installed saver did not open its settings";
  e2e::pressKey("Escape");
  EXPECT_EQ(saver.waitForExit(), 1);
}

TEST_F(SetupDisk, ItsHelpQuotesEachMessageItExplainsAsTheProgramsShowIt) {
  const std::string help = readFile(fs::path(e2e::diskDir()) / "support.txt");
  // The installer's, the configuration dialog's and the saver's own words.
  for (const char* message :
       {"Directory could not be created!", "Source file could not be opened!",
        "Destination file could not be written!", "Error: Password enabled but no password set.",
        "Cant open arial.ttf"}) {
    EXPECT_NE(help.find(std::string("\"") + message + "\""), std::string::npos) << message;
  }
}

TEST_F(SetupDisk, ADiskPromptHoldsTheCopyWithTheBarPartWay) {
  // The disk's files, then a second disk whose one file holds a fifth of
  // their bytes: while the prompt for it is up the bar stands at five
  // sixths, its end clear of the box over the middle of the dialog.
  TempDir disk;
  {
    ScopedCurrentDir in(e2e::diskDir());
    ASSERT_TRUE(parseSetupScript("setupNT.xdt"));
  }
  std::string records;
  std::uintmax_t firstDisk = 0;
  for (int i = 0; i < setupScript.directoryCount; ++i) records += std::string("%D") + setupScript.directories[i] + "\n";
  for (int i = 0; i < setupScript.pairCount; ++i) {
    const std::string source = setupScript.copyPairs[i].source;
    records += "%R" + source + "\n%W" + setupScript.copyPairs[i].destination + "\n";
    fs::copy_file(e2e::diskDir() + "/" + source, disk.file(source));
    firstDisk += fs::file_size(disk.file(source));
  }
  const std::string extra(static_cast<std::size_t>(firstDisk / 5), 'x');
  disk.write("extras.dat", extra);
  records += "%C2\n%Rextras.dat\n%W\\Keldsavers\\extras.dat\n";
  disk.write("setupNT.xdt", product_ + "\n" + std::to_string(firstDisk + extra.size()) + "\n" + records);
  {
    e2e::RunningProgram setup(e2e::diskDir() + "/setup", "", disk.path(), windows_.path());
    answer({{"Setup", ""}, {"Install path", ""}, {"Disk Change", "setup_progress"}, {"Finished setup", ""},
            {"Information", ""}});
    EXPECT_EQ(setup.waitForExit(), 0);
  }
  expectInstalled(disk.path());
  EXPECT_EQ(readFile(fs::path(windows_.path()) / "Keldsavers/extras.dat"), extra);
}

}  // namespace
