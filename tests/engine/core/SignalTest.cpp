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

}  // namespace
