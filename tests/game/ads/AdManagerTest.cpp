/*
 * Checks when an ad request reaches the ad service and what it does to the timer behind the
 * interstitial cooldown. The fixture installs recording services before it fetches the ad manager,
 * so that ad and analytics calls land in one list in the order made. A test sets readiness flags
 * and the timer, makes a request, then compares the log, the call list and the timer.
 */
#include <string>
#include <vector>

#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "support/RecordingServices.h"
#include "support/TestWorld.h"

using ads_test::CallList;
using game::AdPlacements;
using testing_support::TestWorld;

namespace {

class AdManagerTest : public TestWorld {
 protected:
  ads_test::Recorders rec;
  game::AdManager* ads = nullptr;

  void SetUp() override {
    rec.InstallInto(world);
    ads = &game::AdManager::Instance(world);
  }
  std::string lastLogLine() { return world.log().lines().empty() ? "" : world.log().lines().back().text; }
};

TEST_F(AdManagerTest, InterstitialAtExactlyTheCooldownIsRefusedAndOneFrameLaterIsShown) {
  rec.ads->interstitialReady = true;
  StepSeconds(180.0);
  // Exact comparison works because a frame is 1/64 s, which a float holds exactly, so the sum does
  // not drift.
  ASSERT_EQ(ads->time_passed_after_inter, 180.0f);

  ads->ShowInter(AdPlacements::OpenTreeInter);
  EXPECT_EQ(lastLogLine(), "interCooldown: 180time_passed_after_inter: 180");
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(ads->time_passed_after_inter, 180.0f) << "a refused request must not restart the cooldown";

  // The limit is strict: 180 is refused, and one more frame gives 180.015625, logged as 180.01562,
  // which passes.
  Step();
  ads->ShowInter(AdPlacements::OpenTreeInter);
  EXPECT_EQ(lastLogLine(), "interCooldown: 180time_passed_after_inter: 180.01562");
  // Reported just before it goes on screen.
  EXPECT_EQ(rec.calls, (CallList{"analytics.Ad(Request, Interstitial, testnet, openTreeInter)",
                                 "ads.ShowInterstitial(openTreeInter)"}));
  EXPECT_EQ(ads->time_passed_after_inter, 0.0f);
}

TEST_F(AdManagerTest, PermittedInterstitialWithNothingReadyStillCostsAWholeCooldown) {
  ads->time_passed_after_inter = 200.0f;
  ads->ShowInter(AdPlacements::InStoreInter);
  EXPECT_TRUE(rec.calls.empty()) << "nothing shown, nothing reported";
  EXPECT_EQ(ads->time_passed_after_inter, 0.0f);

  rec.ads->interstitialReady = true;
  // The timer now stands at 10 of 180 seconds. Had the empty request left it alone, it would be at
  // 210 and this ad would show.
  StepSeconds(10.0);
  ads->ShowInter(AdPlacements::InStoreInter);
  EXPECT_TRUE(rec.calls.empty()) << "the missed chance restarted the cooldown";
}

TEST_F(AdManagerTest, RewardedRequestRestartsTheInterstitialCooldownOnlyWhenSetEvenWithNoVideo) {
  struct Case {
    bool reset;
    bool available;
    float timerAfter;
    CallList calls;
  };
  // The timer follows only the reset flag and the calls follow only availability; the four
  // combinations show that neither affects the other.
  const std::vector<Case> cases{
      {true, false, 0.0f, {}},
      {true, true, 0.0f, {"analytics.Ad(Request, RewardedVideo, testnet, speedRewarded)", "ads.ShowRewardedVideo(speedRewarded)"}},
      {false, false, 42.0f, {}},
      {false, true, 42.0f, {"analytics.Ad(Request, RewardedVideo, testnet, speedRewarded)", "ads.ShowRewardedVideo(speedRewarded)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reset " << c.reset << ", available " << c.available);
    rec.calls.clear();
    rec.ads->rewardedAvailable = c.available;
    ads->resetInterTimeWithRewarded = c.reset;
    ads->time_passed_after_inter = 42.0f;
    ads->ShowRewarded(AdPlacements::SpeedRewarded, [] {});
    // The log line is written before any reset, so it shows 42 even in the cases that end at 0.
    EXPECT_EQ(lastLogLine(), "interCooldown: 180time_passed_after_inter: 42");
    EXPECT_EQ(ads->time_passed_after_inter, c.timerAfter);
    EXPECT_EQ(rec.calls, c.calls);
  }
}

TEST_F(AdManagerTest, RewardedRequestGrantsNothingItselfAndReplacesTheStoredRewardEvenWithNoVideo) {
  std::vector<std::string> granted;
  rec.ads->rewardedAvailable = true;
  ads->ShowRewarded(AdPlacements::FurnitureRewarded, [&] { granted.push_back("furniture"); });
  rec.ads->rewardedAvailable = false;
  ads->ShowRewarded(AdPlacements::StackRewarded, [&] { granted.push_back("stack"); });
  EXPECT_TRUE(granted.empty());

  // Stops the test if nothing is stored, because the next line calls the stored reward.
  ASSERT_TRUE(ads->storedOnWatched());
  ads->storedOnWatched()();
  EXPECT_EQ(granted, (std::vector<std::string>{"stack"}));
}

TEST_F(AdManagerTest, LoadsAnInterstitialAndAStandardBannerShownAtTheBottom) {
  ads->LoadInter();
  ads->LoadBanner();
  EXPECT_EQ(rec.calls, (CallList{"ads.LoadInterstitial", "ads.LoadBanner(standard, bottom)", "ads.DisplayBanner"}));
}

}  // namespace
