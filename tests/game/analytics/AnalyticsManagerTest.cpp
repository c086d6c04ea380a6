/*
 * Checks how the analytics manager counts seconds inside and outside the store, reports the inside
 * share on quitting, and reads the investor multiplier from remote configuration. Each run owns a
 * fresh world, so table cases cannot pass counted seconds or configuration on to each other.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsManager.h"
#include "support/RecordingServices.h"
#include "support/TestWorld.h"

namespace {

using testing_support::kFrame;

// One run of the application with the analytics manager and a recording backend.
struct AppRun {
  engine::World world{7};
  ads_test::Recorders rec;
  game::AnalyticsManager* manager = nullptr;

  AppRun() {
    rec.InstallInto(world);
    manager = &game::AnalyticsManager::Instance(world);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame);
  }
  // Rounds up to whole frames. The small subtraction keeps a quotient such as 32.0000000001 from
  // costing a 33rd frame.
  void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-9))); }
  const auto& designEvents() const { return rec.analytics->designEvents; }
};

TEST(AnalyticsManagerTest, TheFirstSecondCountsAsSoonAsTheManagerStarts) {
  AppRun run;
  run.Step();
  EXPECT_EQ(run.manager->timeSpentInside(), 1.0f);
  EXPECT_EQ(run.manager->timeSpentOutside(), 0.0f);
  // The first frame counted a second at once, so half a second later the total is still 1; the
  // next half completes a whole second and gives 2.
  run.StepSeconds(0.5);
  EXPECT_EQ(run.manager->timeSpentInside(), 1.0f) << "then one more each whole second";
  run.StepSeconds(0.5);
  EXPECT_EQ(run.manager->timeSpentInside(), 2.0f);
}

TEST(AnalyticsManagerTest, QuitReportsTheShareOfCountedSecondsSpentInTheStoreAsAFraction) {
  struct Case {
    const char* player;
    std::function<void(AppRun&)> play;
    float fraction;
  };
  const std::vector<Case> cases{
      {"never enters the store",
       [](AppRun& r) {
         // Set before the first frame, so even the second counted at once goes to the outside
         // total and the share is 0.
         r.manager->SetPlayerOutside();
         r.StepSeconds(5.0);
       },
       0.0f},
      {"never leaves the store", [](AppRun& r) { r.StepSeconds(5.0); }, 1.0f},
      {"three seconds in, then out, then back",
       [](AppRun& r) {
         r.Step();            // second 1, inside
         r.StepSeconds(2.0);  // seconds 2 and 3
         r.manager->SetPlayerOutside();
         r.StepSeconds(1.0);  // second 4, outside
         r.manager->SetPlayerInside();
         // Three seconds inside and one outside give 3 / 4 = 0.75; the unfinished half second adds
         // to neither side.
         r.StepSeconds(0.5);  // no whole second more
       },
       0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    AppRun run;
    c.play(run);
    run.world.SendApplicationQuit();
    ASSERT_EQ(run.designEvents().size(), 1u);
    EXPECT_EQ(run.designEvents()[0].first, "inside_percent");
    EXPECT_EQ(run.designEvents()[0].second, std::optional<float>(c.fraction));
  }
}

TEST(AnalyticsManagerTest, InvestorMultiplierComesFromTheRemoteConfigurationOnlyWhenReadyAndANumber) {
  struct Case {
    const char* remote;  // nullptr: the configuration is not ready
    float expected;
  };
  // A number is accepted both as text and as a JSON number. A missing entry or text that is no
  // number falls back to the 1.5 passed in.
  const std::vector<Case> cases{
      {nullptr, 1.5f},
      {R"({"investor_mult": "2.25"})", 2.25f},
      {R"({"investor_mult": 3})", 3.0f},
      {R"({"other": "9"})", 1.5f},
      {R"({"investor_mult": "lots"})", 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote ? c.remote : "not ready");
    AppRun run;
    // Skipping the load for a null entry leaves the configuration not ready.
    if (c.remote) run.world.system<engine::Services>().remoteConfig().LoadText(c.remote, "test");
    EXPECT_EQ(run.manager->InvestorMult(1.5f), c.expected);
  }
}

}  // namespace
