/*
 * Pushes fillings onto the history kept in the state, steps through it and checks the position,
 * the last index and whether each direction is open. Entries count from 1, and position 0 means
 * that nothing has been pushed for the current tree.
 */
#include <gtest/gtest.h>

#include "try/fill_history.h"
#include "tests/try/workbench_fixture.h"

namespace {
// Steps on the history the way the window does: push = ENTER, back, forward.
struct History {
  TWorkbenchState state = ConfirmedPath(3);
  void Push(std::initializer_list<int> numbers) {
    // PushFill takes the numbers from state.Fill, so they must be set first.
    state.Fill = Numbers(numbers);
    PushFill(state);
  }
  // Only the position moves, with no bounds check: a test must not step past entry 1 or the last
  // one.
  void Back() { --state.HistoryPos; }
  void Forward() { ++state.HistoryPos; }
  void Expect(int pos, int last, bool back, bool forward) const {
    EXPECT_EQ(state.HistoryPos, pos);
    EXPECT_EQ(state.HistoryLast, last);
    EXPECT_EQ(BackEnabled(state), back);
    EXPECT_EQ(ForwardEnabled(state), forward);
  }
};

TEST(TryFillHistory, PushBackForwardAndPushAfterBack) {
  History h;
  h.Push({1, 0, 0});
  h.Expect(1, 1, false, false);
  h.Push({1, 2, 0});
  h.Expect(2, 2, true, false);
  h.Back();
  h.Expect(1, 2, false, true);
  EXPECT_EQ(RestoredNumbers(h.state), Numbers({1, 0, 0}));
  h.Forward();
  h.Expect(2, 2, true, false);
  EXPECT_EQ(RestoredNumbers(h.state), Numbers({1, 2, 0}));

  h.Push({3, 2, 1});
  h.Back();
  h.Back();
  h.Push({2, 0, 3});  // overwrites entry 2, entry 3 is gone
  h.Expect(2, 2, true, false);
  EXPECT_EQ(RestoredNumbers(h.state), Numbers({2, 0, 3}));
  // A vertex without a number is kept as an empty text, not as "0".
  EXPECT_EQ(h.state.History[2].Entries[2], "");
  EXPECT_EQ(h.state.History[2].Entries[3], "3");
}

TEST(TryFillHistory, ConfirmStartsOverButKeepsTheLastIndexUntilThePush) {
  History h;
  h.Push({1, 2, 3});
  h.Push({3, 2, 1});
  ConfirmTree(h.state, h.state.Tree);
  EXPECT_EQ(h.state.HistoryPos, 0);
  EXPECT_EQ(h.state.HistoryLast, 2);
  // The push goes to entry 1 and pulls the last index down from 2 to 1, so the old tree's fillings
  // can no longer be reached.
  h.Push({2, 1, 3});
  h.Expect(1, 1, false, false);
}

TEST(TryFillHistory, AFullHistoryDropsItsOldestEntry) {
  History h;
  for (int k = 1; k <= kHistoryRoom + 5; ++k) h.Push({k % 3 + 1, 0, 0});
  h.Expect(kHistoryRoom, kHistoryRoom, true, false);
  // Entry 1 now holds push 6 (6 % 3 + 1 = 1), the newest push 105 sits at 100.
  EXPECT_EQ(h.state.History[1].Entries[1], "1");
  EXPECT_EQ(h.state.History[kHistoryRoom].Entries[1], "1");
  // Entry 99 holds push 104, and 104 % 3 + 1 = 3.
  EXPECT_EQ(h.state.History[kHistoryRoom - 1].Entries[1], "3");
  for (int k = 1; k < kHistoryRoom; ++k) h.Back();
  h.Expect(1, kHistoryRoom, false, true);
}
}  // namespace
