// Mesa's software rasterizer is held to a few threads, unless the user chose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "software_renderer.h"

namespace {

class SoftwareRendererThreads : public testing::Test {
 protected:
  void SetUp() override {
    const char* value = std::getenv("LP_NUM_THREADS");
    hadValue_ = value != nullptr;
    if (hadValue_) saved_ = value;
    unsetenv("LP_NUM_THREADS");
  }
  void TearDown() override {
    if (hadValue_) {
      setenv("LP_NUM_THREADS", saved_.c_str(), 1);
    } else {
      unsetenv("LP_NUM_THREADS");
    }
  }

 private:
  bool hadValue_ = false;
  std::string saved_;
};

TEST_F(SoftwareRendererThreads, AreCappedWhenNobodySaidHowMany) {
  kit::limitSoftwareRendererThreads();
  const char* value = std::getenv("LP_NUM_THREADS");
  ASSERT_NE(value, nullptr);
  const unsigned cores = std::thread::hardware_concurrency();
  EXPECT_EQ(std::string(value), cores >= 4 ? "4" : std::to_string(cores == 0 ? 4 : cores));
}

TEST_F(SoftwareRendererThreads, TheUsersOwnChoiceStands) {
  for (const char* chosen : {"16", "1", ""}) {
    setenv("LP_NUM_THREADS", chosen, 1);
    kit::limitSoftwareRendererThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), chosen);
  }
}

}  // namespace
