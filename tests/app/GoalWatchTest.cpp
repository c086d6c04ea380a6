#include <gtest/gtest.h>

#include <optional>

#include "app/autopilot/GoalWatch.h"

namespace {

using app::GoalWatch;

// Steps the watch at 1/64 s with goal `acting` and a fixed progress figure; returns
// the game time at which a goal was named, if any.
std::optional<double> ActUntilNamed(GoalWatch& watch, double& now, std::optional<std::size_t> acting, double progress,
                                    double seconds) {
  const double end = now + seconds;
  while (now < end) {
    now += 1.0 / 64.0;
    if (const auto named = watch.Watch(acting, progress, now)) {
      EXPECT_EQ(named, acting);
      return now;
    }
  }
  return std::nullopt;
}

TEST(GoalWatch, AGoalActingWithoutProgressIsNamedOnceItsTimeIsUpAndThenCountsAfresh) {
  GoalWatch watch(3);
  double now = 0.0;
  watch.Watch(0, 5.0, now);
  const auto named = ActUntilNamed(watch, now, 0, 5.0, 200.0);
  ASSERT_TRUE(named);
  EXPECT_NEAR(*named, GoalWatch::kNoProgressSeconds, 1.0 / 32.0);
  EXPECT_FALSE(ActUntilNamed(watch, now, 0, 5.0, GoalWatch::kNoProgressSeconds - 1.0));
}

TEST(GoalWatch, ProgressOrTakingTurnsWithOtherGoalsKeepsAGoalFromBeingNamedEarly) {
  GoalWatch watch(3);
  double now = 0.0;
  double progress = 0.0;
  for (int i = 0; i < 10; ++i) {  // 10 x 100 s with the game moving on in between
    EXPECT_FALSE(ActUntilNamed(watch, now, 1, progress, 100.0)) << i;
    progress += 1.0;
    watch.Watch(1, progress, now);
  }
  // Without progress the seconds of one goal add up across turns of the others.
  EXPECT_FALSE(ActUntilNamed(watch, now, 0, progress, 70.0));
  EXPECT_FALSE(ActUntilNamed(watch, now, 1, progress, 100.0));
  EXPECT_TRUE(ActUntilNamed(watch, now, 0, progress, 60.0));
}

TEST(GoalWatch, TheLastGoalAndNoGoalAreNeverNamed) {
  GoalWatch watch(3);
  double now = 0.0;
  EXPECT_FALSE(ActUntilNamed(watch, now, 2, 1.0, 1000.0));
  EXPECT_FALSE(ActUntilNamed(watch, now, std::nullopt, 1.0, 1000.0));
}

TEST(GoalWatch, ABenchedGoalIsLeftOutForItsTime) {
  GoalWatch watch(2);
  watch.Bench(0, 10.0);
  EXPECT_FALSE(watch.Allowed(0, 10.0));
  EXPECT_FALSE(watch.Allowed(0, 10.0 + GoalWatch::kBenchSeconds - 0.01));
  EXPECT_TRUE(watch.Allowed(0, 10.0 + GoalWatch::kBenchSeconds));
  EXPECT_TRUE(watch.Allowed(1, 10.0));
}

}  // namespace
