// What `autoplay --timeline` writes, played on the shipped game: it agrees with the
// autopilot's own tallies, and writing it changes nothing of the play.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ShippedGameOptions.h"
#include "app/autopilot/AutoplayCommand.h"
#include "app/autopilot/AutoplayTimeline.h"
#include "engine/core/FileSystem.h"
#include "support/GameFixture.h"

namespace {

struct Played {
  nlohmann::json report;
  std::string save;
  std::optional<app::AutoplayTimeline> timeline;
};

// The seed and minutes are fixed, so two calls differ just in their folder and in whether a
// timeline is asked for.
Played Autoplay(const std::string& folder, bool withTimeline) {
  app::Options o = testing_support::ShippedGameOptions(folder + "/data");
  o.command = app::Command::Autoplay;
  o.minutes = 8.0;
  o.seed = 4;
  o.reportFile = folder + "/report.json";
  if (withTimeline) o.timelineFile = folder + "/timeline.json";
  EXPECT_EQ(app::RunAutoplay(o), 0);
  Played p;
  // An empty object stands in for a missing report, so parsing does not throw before the test can
  // compare.
  p.report = nlohmann::json::parse(engine::FileSystem::ReadAllText(o.reportFile).value_or("{}"));
  p.save = engine::FileSystem::ReadAllText(folder + "/data/Saves/app_data.dat").value_or("");
  if (withTimeline)
    p.timeline = app::AutoplayTimeline::FromJson(engine::FileSystem::ReadAllText(o.timelineFile).value_or(""));
  return p;
}

TEST(AutoplayTimeline, AgreesWithTheAutopilotsTalliesAndLeavesThePlayAsItWas) {
  testing_support::TempFolder with, without;
  const Played a = Autoplay(with.path, true);
  const Played b = Autoplay(without.path, false);
  // With the same seed, any effect of timeline writing on the play would show as a difference in
  // the report or the save.
  EXPECT_EQ(a.report, b.report);
  EXPECT_EQ(a.save, b.save);
  ASSERT_TRUE(a.timeline);
  // Eight minutes do not finish level 1, so there is exactly one entry, and its sums can be
  // compared with the whole run's tallies.
  ASSERT_EQ(a.timeline->levels.size(), 1u);
  const app::AutoplayTimeline::Level& level = a.timeline->levels[0];
  const auto count = [&](const char* key) { return a.report[key].get<int64_t>(); };

  // The timeline splits coins by source and by kind of spending, while the report has one total
  // for each, so the parts are added up first.
  int64_t earned = 0, spent = 0;
  for (const auto& [source, coins] : level.earned) earned += coins;
  for (const auto& [kind, coins] : level.spent) spent += coins;
  EXPECT_EQ(earned, count("coinsEarned")) << a.report.dump();
  EXPECT_EQ(spent, count("coinsSpent"));
  EXPECT_GT(level.earned.at("cup"), 0);
  EXPECT_GT(level.spent.at("zone"), 0);

  int64_t purchases = 0, zones = 0, ads = 0;
  double last = 0.0;
  for (const app::AutoplayTimeline::Step& s : level.steps) {
    // Equal times are allowed, as two steps may fall at the same moment.
    EXPECT_GE(s.t, last) << "in the order of play";
    last = s.t;
    // Each comparison adds 1 when true and 0 when false.
    purchases += s.what == "purchase";
    zones += s.what == "zone";
    ads += s.ad;
    if (s.what == "zone") EXPECT_GT(s.price, 0);
  }
  int64_t bought = 0;
  // Sums all purchase kinds, furniture included; opened zones are tallied apart and checked on the
  // next line but one.
  for (const auto& [kind, value] : a.report["purchases"].items()) bought += value.get<int64_t>();
  EXPECT_EQ(purchases, bought);
  EXPECT_EQ(zones, count("zonesOpened"));
  EXPECT_EQ(ads, count("adsWatched")) << "each purchase a rewarded ad paid for";
  // With 4 free purchases and 1 investor visit, the level must show 5 videos.
  EXPECT_EQ(level.rewardedAds, count("adsWatched") + count("investorVisits"))
      << "the free purchases' videos and the investor's";

  ASSERT_FALSE(level.coins.empty());
  EXPECT_EQ(level.coins.back().second, count("coins")) << "the last sample is the balance at the end";
  EXPECT_FALSE(level.end) << "level 1 is still being played after 8 minutes";
}

}  // namespace
