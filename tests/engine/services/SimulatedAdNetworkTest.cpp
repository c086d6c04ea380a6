/*
 * Drives the simulated ad network frame by frame in a test world and checks which callbacks it
 * raises, in which order and on which frame. The fixture hands the network to Services, subscribes
 * to the shared events object and to the per-format callback objects, and writes a name into one
 * journal for each call. Capitalised names come from the shared object, lower-case ones from the
 * per-format objects. A usual test runs Install, then StartUp, then a load or show call, then
 * Step, because callbacks arrive in a later frame and not inside the call. Frames last 1/64 s, so
 * durations convert to exact frame counts.
 */
#include <limits>
#include <string>
#include <vector>

#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

using Journal = std::vector<std::string>;

class AdNetworkTest : public TestWorld {
 protected:
  Services& services = world.system<Services>();
  // Not owned: Services holds the network. It is null until Install runs, and a second Install
  // points it at the new one, so don't keep copies of it across an Install.
  SimulatedAdNetwork* network = nullptr;
  Journal journal;
  std::vector<ImpressionData> impressions;
  std::vector<AdPlacement> rewards;
  std::vector<int32_t> errorCodes;

  void Install(SimulatedAdNetwork::Settings settings = Defaults()) {
    auto owned = std::make_unique<SimulatedAdNetwork>(world, std::move(settings));
    // The raw pointer has to be taken before the move below, which leaves owned empty.
    network = owned.get();
    services.InstallAds(std::move(owned));
    // Subscribes again on every Install. The callback objects belong to Services and keep their
    // subscribers, so after a second Install one event would write its name twice; a test that
    // installs twice should not compare the journal.
    RecordEverything();
  }
  static SimulatedAdNetwork::Settings Defaults() {
    SimulatedAdNetwork::Settings s;
    s.adLengthSeconds = 2.0f;
    s.loadSeconds = 0.5f;
    return s;
  }
  // Initialises, lets the first rewarded video load, and forgets what that raised.
  void StartUp() {
    network->Init("0123456ab");
    // 32 frames, exactly the half second that Defaults gives a load, so a rewarded video is ready
    // when this returns. Tests with a longer loadSeconds would need more steps.
    StepSeconds(0.5);
    journal.clear();
  }
  // Returns the entries so far and leaves the journal empty, so that each check covers just the
  // frames since the previous one.
  Journal Take() { return std::exchange(journal, {}); }

 private:
  void RecordEverything() {
    auto& c = services.adCallbacks();
    auto& e = c.events;
    // The generic parameter pack lets one lambda subscribe to events with different argument
    // lists; the arguments are dropped and just the name is recorded.
    auto note = [this](auto& callback, std::string name) {
      // The name is captured by copy because the subscription outlives this call.
      callback.Subscribe([this, name](const auto&...) { journal.push_back(name); });
    };
    note(e.onSdkInitializationCompletedEvent, "Init");
    note(e.onRewardedVideoAdOpenedEvent, "RV.Opened");
    note(e.onRewardedVideoAdClosedEvent, "RV.Closed");
    // Written out rather than passed to note, which would lose the flag that tells the two cases
    // apart.
    e.onRewardedVideoAvailabilityChangedEvent.Subscribe(
        [this](bool available) { journal.push_back(available ? "RV.Available=true" : "RV.Available=false"); });
    note(e.onRewardedVideoAdStartedEvent, "RV.Started");
    note(e.onRewardedVideoAdEndedEvent, "RV.Ended");
    note(e.onRewardedVideoAdRewardedEvent, "RV.Rewarded");
    note(e.onRewardedVideoAdShowFailedEvent, "RV.ShowFailed");
    note(e.onRewardedVideoAdClickedEvent, "RV.Clicked");
    note(e.onInterstitialAdReadyEvent, "IS.Ready");
    note(e.onInterstitialAdLoadFailedEvent, "IS.LoadFailed");
    note(e.onInterstitialAdShowSucceededEvent, "IS.ShowSucceeded");
    note(e.onInterstitialAdShowFailedEvent, "IS.ShowFailed");
    note(e.onInterstitialAdClickedEvent, "IS.Clicked");
    note(e.onInterstitialAdOpenedEvent, "IS.Opened");
    note(e.onInterstitialAdClosedEvent, "IS.Closed");
    note(e.onBannerAdLoadedEvent, "BN.Loaded");
    note(e.onBannerAdLoadFailedEvent, "BN.LoadFailed");
    note(e.onBannerAdClickedEvent, "BN.Clicked");
    note(e.onImpressionSuccessEvent, "ImpressionSuccess");
    note(e.onImpressionDataReadyEvent, "ImpressionDataReady");
    note(c.rewardedVideo.onAdOpenedEvent, "rv.opened");
    note(c.rewardedVideo.onAdClosedEvent, "rv.closed");
    note(c.rewardedVideo.onAdAvailableEvent, "rv.available");
    note(c.rewardedVideo.onAdUnavailableEvent, "rv.unavailable");
    note(c.rewardedVideo.onAdShowFailedEvent, "rv.showFailed");
    note(c.rewardedVideo.onAdRewardedEvent, "rv.rewarded");
    note(c.rewardedVideo.onAdClickedEvent, "rv.clicked");
    note(c.interstitial.onAdReadyEvent, "is.ready");
    note(c.interstitial.onAdLoadFailedEvent, "is.loadFailed");
    note(c.interstitial.onAdOpenedEvent, "is.opened");
    note(c.interstitial.onAdClosedEvent, "is.closed");
    note(c.interstitial.onAdShowSucceededEvent, "is.showSucceeded");
    note(c.interstitial.onAdShowFailedEvent, "is.showFailed");
    note(c.interstitial.onAdClickedEvent, "is.clicked");
    note(c.banner.onAdLoadedEvent, "bn.loaded");
    note(c.banner.onAdLoadFailedEvent, "bn.loadFailed");
    note(c.banner.onAdClickedEvent, "bn.clicked");
    e.onImpressionDataReadyEvent.Subscribe([this](const ImpressionData& d) { impressions.push_back(d); });
    // Taken from the shared events object alone, so one reward adds one element here even though
    // the journal shows it under two names.
    e.onRewardedVideoAdRewardedEvent.Subscribe([this](const AdPlacement& p) { rewards.push_back(p); });
    // Accepts an error followed by any further arguments, so the same lambda serves load and show
    // failures. It is attached to the shared events alone, which keeps it at one code per failure.
    auto code = [this](const AdError& error, const auto&...) { errorCodes.push_back(error.code); };
    e.onInterstitialAdShowFailedEvent.Subscribe(code);
    e.onRewardedVideoAdShowFailedEvent.Subscribe(code);
    e.onInterstitialAdLoadFailedEvent.Subscribe(code);
    e.onBannerAdLoadFailedEvent.Subscribe(code);
  }
};

TEST_F(AdNetworkTest, InitialisesInTheNextServicesPhaseThenLoadsARewardedVideo) {
  Install();
  network->Init("0123456ab");
  EXPECT_TRUE(journal.empty()) << "nothing is raised inside Init";
  Step();
  EXPECT_EQ(Take(), (Journal{"Init"}));
  // The load takes 32 frames. One passed in the Step above and 30 pass here, so the video is due
  // in the single Step further down. The frame that raised Init therefore counts towards the
  // loading time.
  StepSeconds(0.5 - dt * 2);
  EXPECT_FALSE(network->IsRewardedVideoAvailable());
  Step();
  EXPECT_EQ(Take(), (Journal{"RV.Available=true", "rv.available"}));
  EXPECT_TRUE(network->IsRewardedVideoAvailable());
}

TEST_F(AdNetworkTest, PlaysARewardedVideoOutInGameTimeAndRewardsItOncePerCallbackSet) {
  Install();
  StartUp();
  network->ShowRewardedVideo("speedRewarded");
  EXPECT_TRUE(journal.empty()) << "nothing is raised inside Show";
  // Showing uses up the loaded video at once, and the ad is on screen before the first callback.
  // Code that polls the state right after the call sees the new state a frame ahead of the events.
  EXPECT_FALSE(network->IsRewardedVideoAvailable());
  ASSERT_TRUE(network->adOnScreen());
  EXPECT_EQ(network->adOnScreen()->format, AdFormat::RewardedVideo);
  EXPECT_EQ(network->adOnScreen()->placement, "speedRewarded");
  EXPECT_EQ(network->adOnScreen()->secondsLeft, 2.0f);

  Step();
  EXPECT_EQ(Take(), (Journal{"RV.Opened", "rv.opened", "RV.Started", "RV.Available=false", "rv.unavailable",
                             "ImpressionSuccess", "ImpressionDataReady"}));
  // With the Step above this makes 64 frames, one second of the ad. 1/64 is a power of two, so the
  // countdown has no rounding error and can be compared exactly.
  Step(63);
  EXPECT_EQ(network->adOnScreen()->secondsLeft, 1.0f);
  // 127 frames have now passed, one short of the end, so neither the reward nor the close may have
  // come yet.
  Step(63);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(network->isAdShowing());
  Step();  // 128 frames of 1/64 s: the ad's 2 seconds
  EXPECT_EQ(Take(), (Journal{"RV.Ended", "RV.Rewarded", "rv.rewarded", "RV.Closed", "rv.closed"}));
  EXPECT_FALSE(network->isAdShowing());
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].placementName, "speedRewarded");
  EXPECT_EQ(rewards[0].rewardAmount, 1);

  // The next video loads on its own; no second reward ever comes for the first.
  StepSeconds(10.0);
  // Ten seconds is twenty times the loading time, yet availability is reported once: a video
  // already waiting is not announced again.
  EXPECT_EQ(Take(), (Journal{"RV.Available=true", "rv.available"}));
  EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(AdNetworkTest, ReportsImpressionDataOfTheAdShown) {
  auto settings = Defaults();
  settings.revenuePerImpression = 0.00001;
  settings.country = "BR";
  settings.adNetwork = "network_b";
  Install(settings);
  StartUp();
  network->ShowRewardedVideo("furnitureRewarded");
  Step();
  ASSERT_EQ(impressions.size(), 1u);
  // Compares an optional with a plain value, so it also fails when no revenue is set. The figure
  // must come through unrounded, however small.
  EXPECT_EQ(impressions[0].revenue, 0.00001);
  EXPECT_EQ(impressions[0].country, "BR");
  EXPECT_EQ(impressions[0].adUnit, "rewarded_video");
  EXPECT_EQ(impressions[0].placement, "furnitureRewarded");
  EXPECT_EQ(impressions[0].adNetwork, "network_b");
  // allData is searched as text for the quoted key and value, so spaces around the colon would
  // break the match.
  EXPECT_NE(impressions[0].allData().find("\"placement\":\"furnitureRewarded\""), std::string::npos);
}

TEST_F(AdNetworkTest, ImpressionsCarryNoRevenueWhenTheNetworkDisclosesNone) {
  auto settings = Defaults();
  // Empties the optional, which is different from a revenue of zero; the impression has to keep
  // that difference.
  settings.revenuePerImpression.reset();
  Install(settings);
  StartUp();
  network->ShowRewardedVideo("investorRewarded");
  Step();
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_FALSE(impressions[0].revenue.has_value());
}

TEST_F(AdNetworkTest, ShowsAnInterstitialThatClosesAfterItsLengthAndMustBeLoadedAgain) {
  Install();
  StartUp();
  network->LoadInterstitial();
  StepSeconds(0.5);
  EXPECT_EQ(Take(), (Journal{"IS.Ready", "is.ready"}));
  ASSERT_TRUE(network->IsInterstitialReady());

  network->ShowInterstitial("openTreeInter");
  // The loaded interstitial is spent by the call itself, before any callback.
  EXPECT_FALSE(network->IsInterstitialReady());
  Step();
  EXPECT_EQ(Take(), (Journal{"IS.Opened", "is.opened", "IS.ShowSucceeded", "is.showSucceeded", "ImpressionSuccess",
                             "ImpressionDataReady"}));
  EXPECT_EQ(impressions.at(0).adUnit, "interstitial");
  // 127 frames here and one in the Step above make the 128 of a two-second ad.
  StepSeconds(2.0 - dt);
  EXPECT_EQ(Take(), (Journal{"IS.Closed", "is.closed"}));
  // Unlike the rewarded video, an interstitial does not reload by itself, so a caller has to ask
  // for the next one.
  EXPECT_FALSE(network->IsInterstitialReady());
  EXPECT_TRUE(rewards.empty());
}

TEST_F(AdNetworkTest, ReportsNoFillThroughTheLoadAndShowFailureCallbacks) {
  auto settings = Defaults();
  settings.fill = AdFill::None;
  Install(settings);
  network->Init("0123456ab");
  network->LoadInterstitial();
  network->LoadBanner(BannerSize::Banner, BannerPosition::Bottom);
  network->LoadRewardedVideo();
  StepSeconds(1.0);
  // A rewarded video without fill is reported as unavailable and not as an error, while the
  // interstitial and the banner each raise a load failure.
  EXPECT_EQ(Take(), (Journal{"Init", "RV.Available=false", "rv.unavailable", "IS.LoadFailed", "is.loadFailed",
                             "BN.LoadFailed", "bn.loadFailed"}));
  EXPECT_FALSE(network->IsInterstitialReady());
  EXPECT_FALSE(network->IsRewardedVideoAvailable());
  EXPECT_FALSE(network->banner().loaded);

  network->ShowInterstitial("inStoreInter");
  network->ShowRewardedVideo("stackRewarded");
  // A refused show leaves the screen free; the failure itself arrives through the callbacks in a
  // later frame.
  EXPECT_FALSE(network->isAdShowing());
  StepSeconds(5.0);
  EXPECT_EQ(Take(), (Journal{"IS.ShowFailed", "is.showFailed", "RV.ShowFailed", "rv.showFailed"}));
  // In order: interstitial load, banner load, interstitial show, rewarded show. The rewarded load
  // adds no code because it has no failure event here.
  EXPECT_EQ(errorCodes, (std::vector<int32_t>{AdError::NoFill, AdError::NoFill, AdError::NotReady, AdError::NotReady}));
  EXPECT_TRUE(rewards.empty());

  // Fill coming back lets the rewarded video load.
  network->SetFill(AdFill::Available);
  // No new LoadRewardedVideo call is made: the network retries by itself, and the video is there
  // within one loading time.
  StepSeconds(0.5);
  EXPECT_EQ(Take(), (Journal{"RV.Available=true", "rv.available"}));
}

TEST_F(AdNetworkTest, RefusesAShowBeforeInitOrWhileAnotherAdIsOnScreen) {
  Install();
  network->ShowRewardedVideo("speedRewarded");
  Step();
  EXPECT_EQ(errorCodes, (std::vector<int32_t>{AdError::NotInitialized}));

  StartUp();
  // StartUp forgets the journal but not the error codes, so the NotInitialized from above has to
  // be removed by hand.
  errorCodes.clear();
  network->LoadInterstitial();
  StepSeconds(0.5);
  network->ShowRewardedVideo("speedRewarded");
  // Called in the same frame as the show above, before its Opened callback. The refusal therefore
  // rests on the ad being on screen from the call on.
  network->ShowInterstitial("inStoreInter");
  Step();
  EXPECT_EQ(errorCodes, (std::vector<int32_t>{AdError::AlreadyShowing}));
  EXPECT_EQ(network->adOnScreen()->placement, "speedRewarded");
  EXPECT_TRUE(network->IsInterstitialReady()) << "the refused interstitial stays ready";
}

// Records, from its Update, whether the ad callback of this frame already came.
class UpdateProbe : public Component {
 public:
  // Zero in the pointed-to value means that the callback has not come yet. The probe does not own
  // the value, which must stay alive while the probe updates.
  explicit UpdateProbe(const uint64_t* deliveredAtFrame) : _deliveredAtFrame(deliveredAtFrame) {}
  void Update() override {
    // Keeps the first frame alone; without the second condition each later Update would overwrite
    // it.
    if (*_deliveredAtFrame != 0 && seenInUpdateOfFrame == 0) seenInUpdateOfFrame = world().time().frameCount();
  }
  uint64_t seenInUpdateOfFrame = 0;

 private:
  const uint64_t* _deliveredAtFrame;
};

TEST_F(AdNetworkTest, DeliversCallbacksInTheServicesPhaseBeforeUpdate) {
  Install();
  StartUp();
  uint64_t deliveredAtFrame = 0;
  services.adCallbacks().events.onRewardedVideoAdOpenedEvent.Subscribe(
      [&] { deliveredAtFrame = world.time().frameCount(); });
  auto& probe = Make("probe").AddComponent<UpdateProbe>(&deliveredAtFrame);
  // Gives the new probe a frame of its own before the show, so that showFrame is a frame it has
  // already lived through.
  Step();
  const uint64_t showFrame = world.time().frameCount();
  network->ShowRewardedVideo("speedRewarded");
  Step();
  EXPECT_EQ(deliveredAtFrame, showFrame + 1);
  // If callbacks came after Update, the probe would first notice this one a frame later, at
  // showFrame + 2.
  EXPECT_EQ(probe.seenInUpdateOfFrame, showFrame + 1);
}

TEST_F(AdNetworkTest, PausesGameTimeWhileAnAdIsOnScreenWhenAsked) {
  Install();
  StartUp();
  network->SetPauseGame(true);
  world.time().SetTimeScale(0.5f);
  network->ShowRewardedVideo("speedRewarded");
  // The hold starts inside the show call, not with the Opened callback, and is kept apart from the
  // time scale, which gameplay may go on changing.
  EXPECT_TRUE(world.time().isHeldPaused());
  world.time().SetTimeScale(0.75f);  // gameplay changes the scale while the ad is on
  const float gameTime = world.time().time();
  // 127 of the ad's 128 frames. Game time must not move at all in them, while the ad's countdown
  // does.
  StepSeconds(2.0 - dt);
  EXPECT_EQ(world.time().time(), gameTime);
  EXPECT_TRUE(network->isAdShowing());
  Step();
  EXPECT_FALSE(network->isAdShowing()) << "the ad plays out on frame time while the game stands still";
  EXPECT_FALSE(world.time().isHeldPaused());
  EXPECT_EQ(world.time().timeScale(), 0.75f) << "the change made during the ad is kept";
  EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(AdNetworkTest, HoldsTheCountdownWhileTheApplicationIsPaused) {
  Install();
  StartUp();
  network->ShowRewardedVideo("speedRewarded");
  Step();
  network->OnApplicationPause(true);
  // Five times the ad's length. The ad would be long gone if paused frames counted.
  StepSeconds(10.0);
  EXPECT_TRUE(network->isAdShowing());
  network->OnApplicationPause(false);
  // One frame ran before the pause and 127 run here, so the ad ends exactly on its 128th counted
  // frame.
  StepSeconds(2.0 - dt);
  EXPECT_FALSE(network->isAdShowing());
}

TEST_F(AdNetworkTest, RunsTheAdOnTheWallClockWhenTheFrontEndAsks) {
  double now = 100.0;
  auto settings = Defaults();
  // The lambda refers to the local variable, so the test moves the wall clock by changing now.
  settings.realClock = [&now] { return now; };
  Install(settings);
  StartUp();
  // Switched after StartUp, because the load there is counted in frames and the wall clock stands
  // still at 100.
  network->SetClock(AdClock::RealTime);
  Step();
  network->ShowRewardedVideo("speedRewarded");
  // 500 frames are almost eight seconds of frame time, enough to end the ad four times over if
  // frames still counted.
  Step(500);  // frames pass, the wall clock does not
  EXPECT_EQ(network->adOnScreen()->secondsLeft, 2.0f);
  now += 1.5;
  Step();
  EXPECT_EQ(network->adOnScreen()->secondsLeft, 0.5f);
  now += 0.5;
  Step();
  EXPECT_FALSE(network->isAdShowing());
  EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(AdNetworkTest, ReportsTapsOnTheAdOnScreenAndOnTheBanner) {
  Install();
  StartUp();
  network->ClickAd();  // nothing on screen
  network->LoadBanner(BannerSize::Banner, BannerPosition::Bottom);
  StepSeconds(0.5);
  // Drops the banner's load and impression entries, so that the final check sees the taps alone.
  Take();
  network->ShowRewardedVideo("speedRewarded");
  Step();
  Take();
  network->ClickAd();
  // The banner can be tapped while a full-screen ad is showing, and the callbacks keep the order
  // of the calls.
  network->ClickBanner();
  Step();
  EXPECT_EQ(Take(), (Journal{"RV.Clicked", "rv.clicked", "BN.Clicked", "bn.clicked"}));
}

TEST_F(AdNetworkTest, BannerLoadsShowsHidesAndIsDestroyed) {
  Install();
  StartUp();
  network->LoadBanner(BannerSize::Large, BannerPosition::Top);
  // A banner becomes visible when its load completes, without a DisplayBanner call.
  EXPECT_FALSE(network->banner().visible);
  StepSeconds(0.5);
  // A banner's impression is reported as it loads, since there is no separate show call for it.
  EXPECT_EQ(Take(), (Journal{"BN.Loaded", "bn.loaded", "ImpressionSuccess", "ImpressionDataReady"}));
  EXPECT_TRUE(network->banner().visible);
  EXPECT_EQ(network->banner().position, BannerPosition::Top);
  EXPECT_EQ(network->banner().size, BannerSize::Large);
  network->HideBanner();
  EXPECT_FALSE(network->banner().visible);
  network->DisplayBanner();
  EXPECT_TRUE(network->banner().visible);
  network->DestroyBanner();
  EXPECT_FALSE(network->banner().loaded);

  // A banner destroyed while it loads never reports loaded.
  network->LoadBanner(BannerSize::Banner, BannerPosition::Bottom);
  network->DestroyBanner();
  StepSeconds(1.0);
  // The journal was last emptied after the first load, so this also shows that hiding, displaying
  // and destroying a banner raise nothing.
  EXPECT_TRUE(journal.empty());
}

TEST_F(AdNetworkTest, SubscriptionsOutliveAChangeOfBackendEvenFromInsideACallback) {
  Install();
  int initialisations = 0;
  services.adCallbacks().events.onSdkInitializationCompletedEvent.Subscribe([&] {
    // The new backend raises this callback too, so without the count the replacement would repeat
    // with every Init.
    if (++initialisations == 1) {
      // Replace the backend that is raising this very callback.
      Install();
      network->Init("0123456ab");
    }
  });
  network->Init("0123456ab");
  // One frame delivers the first Init and the next one that of the new backend, to the subscriber
  // added before the change.
  Step(2);
  EXPECT_EQ(initialisations, 2);
}

TEST_F(AdNetworkTest, InitWithoutAKeyLeavesAdsOffWithAnError) {
  Install();
  network->Init("");
  network->LoadInterstitial();
  StepSeconds(1.0);
  EXPECT_FALSE(network->isInitialized());
  // The load request is answered with a failure instead of being dropped, and no Init entry
  // appears.
  EXPECT_EQ(Take(), (Journal{"IS.LoadFailed", "is.loadFailed"}));
  EXPECT_EQ(errorCodes, (std::vector<int32_t>{AdError::NotInitialized}));
  EXPECT_TRUE(world.log().Contains("Init without an application key"));
}

TEST_F(AdNetworkTest, SettingsOutOfRangeAreWarnedAboutAndClamped) {
  SimulatedAdNetwork::Settings settings;
  settings.adLengthSeconds = -3.0f;
  // NaN fails every ordered comparison, so a plain test for less than zero would let it through.
  settings.loadSeconds = std::numeric_limits<float>::quiet_NaN();
  // A local network that hides the fixture's pointer. The constructor does the checking, so
  // neither Install nor a Step is needed.
  SimulatedAdNetwork network(world, settings);
  EXPECT_EQ(network.settings().adLengthSeconds, 0.0f);
  EXPECT_EQ(network.settings().loadSeconds, 0.0f);
  EXPECT_TRUE(world.log().Contains("adLengthSeconds"));
  EXPECT_TRUE(world.log().Contains("loadSeconds"));
}

}  // namespace
