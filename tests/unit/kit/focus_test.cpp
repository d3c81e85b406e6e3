#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "focus.h"

namespace {

using kit::FocusChange;

struct FocusCase {
  const char* what;
  std::vector<bool> events;  // true: gained, false: lost
  std::vector<FocusChange> changes;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.what; }

class FocusRule : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusRule, ALossCountsOnlyAfterTheWindowHasHadTheFocus) {
  kit::FocusState state;
  std::vector<FocusChange> changes;
  for (bool gained : GetParam().events) changes.push_back(kit::focusEvent(&state, gained));
  EXPECT_EQ(changes, GetParam().changes);
}

constexpr FocusChange kNone = FocusChange::kNone;
constexpr FocusChange kDeactivate = FocusChange::kDeactivate;
constexpr FocusChange kReactivate = FocusChange::kReactivate;

INSTANTIATE_TEST_SUITE_P(
    Kit, FocusRule,
    testing::Values(FocusCase{"a loss before any focus changes nothing", {false}, {kNone}},
                    FocusCase{"losses while the window opens, then the focus, then a loss",
                              {false, false, true, false},
                              {kNone, kNone, kNone, kDeactivate}},
                    FocusCase{"focus, loss, return", {true, false, true}, {kNone, kDeactivate, kReactivate}},
                    FocusCase{"a repeated loss is one", {true, false, false}, {kNone, kDeactivate, kNone}},
                    FocusCase{"a repeated gain is none", {true, true}, {kNone, kNone}},
                    FocusCase{"a second loss after the return counts again",
                              {true, false, true, false},
                              {kNone, kDeactivate, kReactivate, kDeactivate}}));

TEST(FocusRule, AFreshWindowStartsActiveWithoutHavingHadTheFocus) {
  kit::FocusState state;
  EXPECT_TRUE(state.active);
  EXPECT_FALSE(state.hadFocus);
  kit::focusEvent(&state, false);
  EXPECT_TRUE(state.active);
}

}  // namespace
