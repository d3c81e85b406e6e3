#include <gtest/gtest.h>

#include "setup/installer_state.h"

TEST(InstallerState, TheRunStartsWithNothingDoneAndTheDefaultScriptName) {
  EXPECT_EQ(installerState.finished, 0);
  EXPECT_EQ(installerState.copying, 0);
  EXPECT_EQ(installerState.needOpen, 1);
  EXPECT_EQ(installerState.currentPair, 0);
  EXPECT_EQ(installerState.nextDiskPrompt, 0);
  EXPECT_EQ(installerState.bytesCopied, 0);
  EXPECT_STREQ(installerState.windowsDir, "");
  EXPECT_STREQ(installerState.setupFileName, "setup.xdt");
  EXPECT_EQ(installerState.progressDialog, nullptr);
  EXPECT_FALSE(installerState.sourceStream.is_open());
  EXPECT_FALSE(installerState.destinationStream.is_open());
}
