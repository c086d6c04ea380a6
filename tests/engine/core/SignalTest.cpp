/*
 * Checks how long handlers stay attached to a signal. A ScopedSubscription ends its handler when
 * destroyed, reset or assigned over, a SubscriptionSet does so for a whole group, and a plain
 * token needs an explicit Unsubscribe. The tests raise signals before and after such points and
 * compare what was heard, including cases where the signal is destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace {

using engine::ScopedSubscription;
using engine::Signal;

TEST(ScopedSubscription, HearsRaisesUntilItGoesOrIsResetAndAMoveHandsItOn) {
  Signal<int> signal;
  std::vector<int> heard;
  {
    const ScopedSubscription<int> scoped = signal.SubscribeScoped([&](int v) { heard.push_back(v); });
    EXPECT_TRUE(scoped);
    signal.Raise(1);
  }
  signal.Raise(2);
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_EQ(signal.subscriberCount(), 0u);

  ScopedSubscription<int> first = signal.SubscribeScoped([&](int v) { heard.push_back(10 * v); });
  ScopedSubscription<int> moved = std::move(first);
  EXPECT_FALSE(first);
  first.Reset();  // an ended one does nothing
  signal.Raise(3);
  // Assignment replaces the handler that multiplies by 10, so raising 4 adds 400 and no 40.
  moved = signal.SubscribeScoped([&](int v) { heard.push_back(100 * v); });  // the one it held ends
  signal.Raise(4);
  moved.Reset();
  EXPECT_FALSE(moved);
  signal.Raise(5);
  EXPECT_EQ(heard, (std::vector<int>{1, 30, 400}));
  EXPECT_EQ(signal.subscriberCount(), 0u);
}

TEST(ScopedSubscription, LeavesOtherHandlersAloneAndMayOutliveItsSignal) {
  auto signal = std::make_unique<Signal<>>();
  int plain = 0;
  engine::Subscription token = signal->Subscribe([&] { ++plain; });
  ScopedSubscription<> scoped = signal->SubscribeScoped([] {});
  ScopedSubscription<> resetDuringRaise;
  // The handler ends its own subscription while the signal is still calling handlers, and Raise
  // has to cope with that. The variable is declared beforehand so that the lambda can refer to it.
  resetDuringRaise = signal->SubscribeScoped([&] { resetDuringRaise.Reset(); });
  signal->Raise();
  EXPECT_EQ(signal->subscriberCount(), 2u);
  scoped.Reset();
  signal->Raise();
  EXPECT_EQ(plain, 2);
  signal->Unsubscribe(token);
  scoped = signal->SubscribeScoped([] {});
  signal.reset();
  EXPECT_FALSE(scoped) << "its signal has gone";
  scoped.Reset();  // and ending it touches nothing (the sanitizer build checks)
}

TEST(SubscriptionSet, EndsEverySubscriptionItHoldsTogetherOnClearOrWhenItGoes) {
  engine::Signal<int> numbers;
  engine::Signal<> ticks;
  int heard = 0;
  {
    engine::SubscriptionSet set;
    set.Add(numbers, [&heard](int n) { heard += n; });
    set.Add(ticks, [&heard] { heard += 100; });
    numbers.Raise(2);
    ticks.Raise();
    // 2 from numbers plus 100 from ticks.
    EXPECT_EQ(heard, 102);
    set.Clear();
    numbers.Raise(2);
    ticks.Raise();
    EXPECT_EQ(heard, 102) << "cleared";
    EXPECT_TRUE(set.empty());
    set.Add(numbers, [&heard](int n) { heard += n; });
  }
  numbers.Raise(5);
  EXPECT_EQ(heard, 102) << "gone with the set";
  auto gone = std::make_unique<engine::Signal<int>>();
  engine::SubscriptionSet outliving;
  outliving.Add(*gone, [](int) {});
  gone.reset();
  outliving.Clear();  // the signal went first
}

}  // namespace
