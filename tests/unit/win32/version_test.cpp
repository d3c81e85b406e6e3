#include <gtest/gtest.h>
#include <windows.h>

TEST(GetVersion, ReportsTheNtLineVersionFour) {
  DWORD version = GetVersion();
  EXPECT_EQ(LOBYTE(LOWORD(version)), 4);     // major
  EXPECT_EQ(LOBYTE(LOWORD(version) >> 8), 0);  // minor
  EXPECT_EQ(version & 0x80000000u, 0u);      // clear: the NT line
}

TEST(GetModuleHandle, GivesTheProgramsOwnModule) {
  EXPECT_NE(GetModuleHandleA(nullptr), nullptr);
  EXPECT_EQ(GetModuleHandleA(nullptr), GetModuleHandleA(nullptr));
}
