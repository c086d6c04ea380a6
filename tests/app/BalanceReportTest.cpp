// The balance report built from a small hand-made set of timelines: the pacing
// marks, the median, a seed that did not finish, and the timeline file itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/balance/BalanceOptions.h"
#include "app/balance/BalanceReport.h"

namespace {

using app::AutoplayTimeline;

// A level of purchases at the given game seconds, with a balance sampled every 10 s.
AutoplayTimeline::Level Level(int32_t number, double start, std::optional<double> seconds, std::vector<double> buys,
                              int32_t coinsPerSample) {
  // `start` is in seconds of the whole run, while purchases and samples count from the start of
  // the level. Level(2, 1500, 1200, ...) ends at 2700, yet its first purchase stays at 30.
  AutoplayTimeline::Level l;
  l.level = number;
  l.start = start;
  if (seconds) l.end = start + *seconds;
  for (double t : buys) l.steps.push_back({t, "purchase", "speed", 10});
  // An unfinished level is sampled until 30 s after its last purchase, or for 600 s when it has
  // none. Every(50, 70, 900) buys last at 890, so its samples run to 920, which is 15:20.
  const double last = seconds ? *seconds : (buys.empty() ? 600.0 : buys.back() + 30.0);
  for (double t = 0.0; t <= last; t += 10.0) l.coins.emplace_back(t, coinsPerSample);
  l.earned = {{"cup", 100}, {"tip", 20}};
  // Each purchase above costs 10, so the total spent has to be 10 times their number to agree with
  // the steps.
  l.spent = {{"speed", 10 * static_cast<int64_t>(buys.size())}};
  return l;
}

// `to` is included when a step lands on it and is otherwise not reached: Every(40, 45, 720) ends
// at 715, since the next value would be 760. `step` must be above 0 or the loop never ends.
std::vector<double> Every(double from, double step, double to) {
  std::vector<double> v;
  for (double t = from; t <= to; t += step) v.push_back(t);
  return v;
}

// The seed is stored twice, in the run and in its timeline, and both must be the same number.
app::SeedRun SeedRunOf(uint64_t seed, std::vector<AutoplayTimeline::Level> levels, std::string lastGoal = "") {
  AutoplayTimeline t;
  t.seed = seed;
  t.levels = std::move(levels);
  t.lastGoal = std::move(lastGoal);
  return {seed, t, 0, ""};
}

class BalanceReportFixture : public ::testing::Test {
 protected:
  // Seed 1 keeps the yardstick but for one stretch of four minutes at 12:00;
  // seed 2 buys first at 1:30 and takes 50 minutes; seed 3 never finishes level 1.
  std::vector<app::SeedRun> Runs() {
    // These purchases end at 715 and the next ones begin at 960, which leaves the one gap of 245 s
    // that the pacing test looks for.
    std::vector<double> one = Every(40, 45, 720);
    const std::vector<double> after = Every(960, 60, 1500);
    one.insert(one.end(), after.begin(), after.end());
    std::vector<app::SeedRun> runs;
    runs.push_back(SeedRunOf(1, {Level(1, 0, 1500, one, 100), Level(2, 1500, 1200, Every(30, 50, 1150), 10)}));
    // Seed 2 has 300 coins in every sample of level 1, against 100 for seed 1 and 200 for seed 3.
    // The values differ so that a median shows which seeds went into it.
    runs.push_back(
        SeedRunOf(2, {Level(1, 0, 3000, Every(90, 60, 2990), 300), Level(2, 3000, 1000, Every(30, 50, 990), 20)}));
    runs.push_back(SeedRunOf(3, {Level(1, 0, std::nullopt, Every(50, 70, 900), 200)}, "harvest: shaking a tree"));
    return runs;
  }
  // The report is built anew for each test. Runs() touches no member, so calling it while the
  // fixture is still being constructed is fine. The 2 is the number of levels and matches the
  // command text.
  app::BalanceReport report{Runs(), 2, "juicestand balance --seeds 1-3 --levels 2"};

  // Keeps the order in which the report lists its marks, so the comparisons below also fix the
  // order of the rules within a seed.
  std::vector<std::string> RulesOf(uint64_t seed) const {
    std::vector<std::string> rules;
    for (const app::PacingMark& m : report.marks())
      if (m.seed == seed) rules.push_back(m.rule);
    return rules;
  }
};

TEST_F(BalanceReportFixture, MarksEverySeedAndStretchThatBreaksThePacing) {
  EXPECT_EQ(RulesOf(1), std::vector<std::string>{"long stretch"});
  const auto stretch =
      std::find_if(report.marks().begin(), report.marks().end(), [](const app::PacingMark& m) { return m.seed == 1; });
  // 715 is the last of the early purchases, 40 + 15 * 45, and 960 is the first of the later ones.
  EXPECT_DOUBLE_EQ(stretch->from, 715.0);
  EXPECT_DOUBLE_EQ(stretch->to, 960.0);
  // Seed 2 buys first at 90 s and needs 3000 s for level 1. Its steady gaps of 60 s are no long
  // stretch, and its level 2 adds no mark.
  EXPECT_EQ(RulesOf(2), (std::vector<std::string>{"first purchase", "level length"}));
  EXPECT_EQ(RulesOf(3), std::vector<std::string>{"level length"}) << "the level did not finish";
  // Too many purchases too fast early on break it as well.
  const app::AutoplayTimeline::Level rushed = Level(1, 0, 1500, Every(5, 10, 1495), 50);
  const auto marks = app::CheckPacing(9, 1, rushed);
  // The rushed level buys every 10 s from 5 to 1495 and takes 1500 s, the same length as seed 1's
  // unmarked level 1. Its first purchase and its gaps are short, so a single rule is left to
  // break.
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].rule, "early rush");
  // Only the first-purchase rule holds after level 1.
  EXPECT_TRUE(app::CheckPacing(9, 2, Level(2, 0, 3600, {50, 2000}, 5)).empty());
}

TEST_F(BalanceReportFixture, TheMedianCoinsFollowTheSeedsStillInTheLevel) {
  // The 10 s step equals the sampling step of the levels, so each median point falls on a real
  // sample.
  const auto median = report.MedianCoins(1, 10.0);
  ASSERT_FALSE(median.empty());
  EXPECT_EQ(median.front(), std::make_pair(0.0, 200.0)) << "the middle of 100, 200 and 300";
  // The result of the search is used without a check, so `t` must be one of the median's times.
  // Multiples of 10 are exact in a double, which lets == find them.
  const auto at = [&](double t) {
    return std::find_if(median.begin(), median.end(), [t](const auto& p) { return p.first == t; })->second;
  };
  EXPECT_EQ(at(1000.0), 200.0) << "seed 3 stopped at 15:20: the middle of 100 and 300";
  // Seed 1 ended level 1 at 1500 and seed 3 was last sampled at 920.
  EXPECT_EQ(at(2000.0), 300.0) << "only seed 2 is still playing";
  EXPECT_EQ(median.back().first, 3000.0);
  // The values come unsorted on purpose: in order they are 1, 2, 3, 4, and the median lies halfway
  // between 2 and 3.
  EXPECT_EQ(*app::Quantile({4, 1, 3, 2}, 0.5), 2.5);
  EXPECT_FALSE(app::Quantile({}, 0.5));
}

TEST_F(BalanceReportFixture, TheReportNamesTheSeedThatDidNotFinishWithItsLastGoal) {
  // Seed 3 is listed for level 1 alone; level 2, which it never reached, is not listed although
  // the report covers two levels.
  EXPECT_EQ(report.Unfinished(), (std::vector<std::pair<uint64_t, int32_t>>{{3, 1}}));
  const std::string html = report.Html();
  EXPECT_NE(html.find("harvest: shaking a tree"), std::string::npos);
  EXPECT_NE(html.find("juicestand replay seeds/seed-3.replay.jsonl"), std::string::npos);
  EXPECT_NE(html.find("href=\"seeds/seed-3.replay.jsonl\""), std::string::npos);
  EXPECT_NE(html.find("seeds/seed-3.json"), std::string::npos);
  // Self-contained: the plots are inline, nothing is fetched.
  EXPECT_GE(std::count(html.begin(), html.end(), '\n'), 100);
  size_t plots = 0;
  for (size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1)) ++plots;
  // One pacing plot, two of coins, two of milestones, one of level times and two of coins in and
  // out: 1 + 2 + 2 + 1 + 2 = 8.
  EXPECT_GE(plots, 8u) << "pacing, coins for 2 levels, milestones for 2, level times, coins in and out";
  for (const char* outside : {"<script", "src=", "<link", "https://"})
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  const std::string svg = report.MainSvg();
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("Level 2: coins over game time"), std::string::npos);
}

// The comparison is between the two JSON texts, so a field that is written but not read back shows
// up as a difference. The level without an end and the step taken for an ad are checked on the
// object as well.
TEST(AutoplayTimeline, ReadsBackWhatItWrites) {
  AutoplayTimeline t;
  t.seed = 12;
  // The quotes inside the goal must be escaped when written, or the text would not parse again.
  t.lastGoal = "serve: \"carrying\" a cup";
  AutoplayTimeline::Level l;
  l.level = 4;
  l.start = 10.5;
  l.end = 70.25;
  l.coins = {{0.0, 3}, {5.0, 40}};
  // Two steps share the time 3.0, so reading them back in another order would change the text.
  l.steps = {
      {1.5, "purchase", "worker", 0, true}, {3.0, "zone", "zone", 20, false}, {3.0, "bridge", "first", 0, false}};
  l.earned = {{"cup", 30}, {"investor", 12}};
  l.spent = {{"zone", 20}};
  l.rewardedAds = 2;
  l.interstitialAds = 1;
  AutoplayTimeline::Level unfinished;
  unfinished.level = 5;
  unfinished.start = 70.25;
  t.levels = {l, unfinished};
  const auto back = AutoplayTimeline::FromJson(t.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToJson(), t.ToJson());
  EXPECT_FALSE(back->levels[1].end);
  EXPECT_TRUE(back->levels[0].steps[0].ad);
  std::string why;
  // A file of another format is refused with a reason that names its number, and so is JSON that
  // breaks off, below. The reason pointer may be left out, as in the call above.
  EXPECT_FALSE(AutoplayTimeline::FromJson(R"({"format":99})", &why));
  EXPECT_NE(why.find("format 99"), std::string::npos) << why;
  EXPECT_FALSE(AutoplayTimeline::FromJson("{\"format\":1,", &why));
}

// In "1-3,2,9" the 2 is already in the range, so it appears once in the result. An empty item, as
// in "1,,2", refuses the whole list instead of being skipped.
TEST(BalanceSeeds, TakesRangesSingleSeedsAndListsAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::vector<uint64_t> seeds;  // empty: refused
    const char* why;
  };
  for (const Case& c : std::vector<Case>{{"1-4", {1, 2, 3, 4}, ""},
                                         {"7", {7}, ""},
                                         {"1-3,2,9", {1, 2, 3, 9}, ""},
                                         {"5-2", {}, "runs backwards"},
                                         {"a-3", {}, "expected a seed"},
                                         {"1-", {}, "expected a seed"},
                                         {"", {}, "expected a seed"},
                                         {"1,,2", {}, "expected a seed"},
                                         {"0-999999999", {}, "more than"}}) {
    std::string why;
    const auto seeds = app::ParseSeeds(c.text, &why);
    // An empty list marks a case to be refused, where `why` is part of the expected message; in
    // the other cases it is not used.
    if (c.seeds.empty()) {
      EXPECT_FALSE(seeds) << c.text;
      EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    } else {
      ASSERT_TRUE(seeds) << c.text << ": " << why;
      EXPECT_EQ(*seeds, c.seeds) << c.text;
    }
  }
}

}  // namespace
