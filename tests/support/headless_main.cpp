#include <gtest/gtest.h>
#include <win32/headless.h>

namespace {

// Every test starts with no boxes recorded and nothing scripted.
class ResetHeadless : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { headless::reset(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  headless::activate();
  headless::onUnscripted([](const std::string& what) {
    ADD_FAILURE() << "nothing scripted for " << what;
    return IDCANCEL;
  });
  testing::UnitTest::GetInstance()->listeners().Append(new ResetHeadless);
  return RUN_ALL_TESTS();
}
