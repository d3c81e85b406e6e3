#include <gtest/gtest.h>
#include <kit.h>

#include <chrono>
#include <thread>

namespace {

TEST(IntervalTimer, ReadsZeroBeforeItStarts) {
  initIntervalTimer();
  EXPECT_EQ(readIntervalTimer(), 0u);
}

TEST(IntervalTimer, CountsMicrosecondsFromTheStart) {
  initIntervalTimer();
  startIntervalTimer();
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_GE(readIntervalTimer(), 3000u);
}

TEST(IntervalTimer, StopsAtTheCountOfTheStopAndStartsAgainFromZero) {
  initIntervalTimer();
  startIntervalTimer();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  stopIntervalTimer();
  uint32_t stopped = readIntervalTimer();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(readIntervalTimer(), stopped);
  EXPECT_GE(stopped, 20000u);
  startIntervalTimer();
  EXPECT_LT(readIntervalTimer(), stopped);
}

}  // namespace
