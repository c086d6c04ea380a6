/*
 * Checks how ad network callbacks become log lines, ad loads, granted rewards and revenue events.
 * Tests raise a callback by hand, from the older set in events or the newer per-format sets, and
 * the listener's handlers act on the ad manager and the recording services. The reward itself
 * lives in the ad manager, stored by the latest rewarded request, so tests that grant one must
 * request before they raise. The last test swaps the recorders for the simulated network, to see
 * one video reported through both sets.
 */
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/services/ads/SimulatedAdNetwork.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdMediationListener.h"
#include "game/ads/AdPlacements.h"
#include "support/RecordingServices.h"
#include "support/TestWorld.h"

using ads_test::CallList;
using engine::AdError;
using engine::AdInfo;
using engine::AdPlacement;
using engine::ImpressionData;
using testing_support::TestWorld;

namespace {

// Recorders go in first so that the ad manager and the listener work against them from the start.
// The flush lets the new listener become active and subscribe; no frame has run yet, so a test
// that sends application events must step once itself.
class AdMediationListenerTest : public TestWorld {
 protected:
  ads_test::Recorders rec;
  game::AdMediationListener* listener = nullptr;

  void SetUp() override {
    rec.InstallInto(world);
    game::AdManager::Instance(world);
    listener = &Make("sdk").AddComponent<game::AdMediationListener>();
    world.FlushPending();
  }
  engine::AdCallbacks& callbacks() { return world.system<engine::Services>().adCallbacks(); }
  // Copies the texts out of the log so that a test can compare the whole log with a list, which
  // also catches extra lines and a wrong order.
  std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    for (const auto& line : world.log().lines()) out.push_back(line.text);
    return out;
  }
};

// One callback, how to raise it, and the log lines it must write.
struct Row {
  // Serves only as an identity for counting distinct callbacks. It is an untyped pointer because
  // callbacks with different argument lists have different types.
  const void* callback;
  // Read when the row is built, before any callback in the table has been raised.
  size_t subscribers;
  std::function<void()> raise;
  std::vector<std::string> lines;
};

// The arguments sit in a non-deduced context, so the pack A comes from the callback alone and each
// argument converts to the type the callback declares. Without that, an argument of a merely
// convertible type would make deduction conflict and the row would not compile.
template <class... A>
Row R(engine::ServiceCallback<A...>& callback, std::vector<std::string> lines, std::type_identity_t<A>... args) {
  // The arguments are copied into the closure, but the callback is held by reference, so a row
  // must not outlive the services that own the callback.
  return Row{&callback, callback.subscriberCount(), [&callback, args...] { callback.Raise(args...); }, std::move(lines)};
}

TEST_F(AdMediationListenerTest, EveryCallbackOfBothSetsWritesItsOwnLines) {
  // The two prefixes differ in the spaces around the hyphen. Only the two impression callbacks use
  // the second one, and the comparison is exact, so they cannot be merged.
  const std::string P = "Juice-script: I got ";
  const std::string IP = "Juice - script: I got ";
  const AdInfo info{"auc-1", "interstitial", "net", "Inst", "7", "DE", 0.5, "EXACT"};
  const std::string I = info.ToString();
  const AdError error{509, "No fill"};
  const std::string E = error.ToString();
  const AdPlacement placement{"speedRewarded", "Coins", 3};
  const std::string PL = placement.ToString();
  const std::string id = "inst7";
  // Revenue is left unset, so raising the data-ready callback with this impression writes its two
  // log lines and reports no purchase.
  ImpressionData impression;
  impression.adUnit = "banner";
  impression.country = "DE";
  impression.placement = "DefaultBanner";

  auto& e = callbacks().events;
  auto& r = callbacks().rewardedVideo;
  auto& in = callbacks().interstitial;
  auto& b = callbacks().banner;
  // Texts are compared character for character, so double spaces, missing spaces and the spelling
  // "Rearded" have to match the listener's output. A callback added to either set needs a row here
  // and a higher count below.
  const std::vector<Row> rows{
      R(e.onSdkInitializationCompletedEvent, {P + "SdkInitializationCompletedEvent"}),
      R(e.onRewardedVideoAdOpenedEvent, {P + "RewardedVideoAdOpenedEvent"}),
      R(e.onRewardedVideoAdClosedEvent, {P + "RewardedVideoAdClosedEvent"}),
      R(e.onRewardedVideoAvailabilityChangedEvent, {P + "RewardedVideoAvailabilityChangedEvent, value = True"}, true),
      R(e.onRewardedVideoAdStartedEvent, {P + "RewardedVideoAdStartedEvent"}),
      R(e.onRewardedVideoAdEndedEvent, {P + "RewardedVideoAdEndedEvent"}),
      R(e.onRewardedVideoAdRewardedEvent, {P + "RewardedVideoAdRewardedEvent, amount = 3 name = Coins"}, placement),
      R(e.onRewardedVideoAdShowFailedEvent,
        {P + "RewardedVideoAdShowFailedEvent, code :  509, description : No fill"}, error),
      R(e.onRewardedVideoAdClickedEvent, {P + "RewardedVideoAdClickedEvent, name = Coins"}, placement),
      R(e.onRewardedVideoAdLoadedDemandOnlyEvent, {P + "RewardedVideoAdLoadedDemandOnlyEvent for instance: inst7"}, id),
      R(e.onRewardedVideoAdLoadFailedDemandOnlyEvent,
        {P + "RewardedVideoAdLoadFailedDemandOnlyEvent for instance: inst7, code :  509, description : No fill"}, id,
        error),
      R(e.onRewardedVideoAdOpenedDemandOnlyEvent, {P + "RewardedVideoAdOpenedDemandOnlyEvent for instance: inst7"}, id),
      R(e.onRewardedVideoAdRewardedDemandOnlyEvent, {P + "RewardedVideoAdRewardedDemandOnlyEvent for instance: inst7"},
        id),
      R(e.onRewardedVideoAdClosedDemandOnlyEvent, {P + "RewardedVideoAdClosedDemandOnlyEvent for instance: inst7"}, id),
      R(e.onRewardedVideoAdShowFailedDemandOnlyEvent,
        {P + "RewardedVideoAdShowFailedDemandOnlyEvent for instance: inst7, code :  509, description : No fill"}, id,
        error),
      R(e.onRewardedVideoAdClickedDemandOnlyEvent, {P + "RewardedVideoAdClickedDemandOnlyEvent for instance: inst7"},
        id),
      R(e.onInterstitialAdReadyEvent, {P + "InterstitialAdReadyEvent"}),
      R(e.onInterstitialAdLoadFailedEvent, {P + "InterstitialAdLoadFailedEvent, code: 509, description : No fill"},
        error),
      R(e.onInterstitialAdShowSucceededEvent, {P + "InterstitialAdShowSucceededEvent"}),
      R(e.onInterstitialAdShowFailedEvent,
        {P + "InterstitialAdShowFailedEvent, code :  509, description : No fill"}, error),
      R(e.onInterstitialAdClickedEvent, {P + "InterstitialAdClickedEvent"}),
      R(e.onInterstitialAdOpenedEvent, {P + "InterstitialAdOpenedEvent"}),
      R(e.onInterstitialAdClosedEvent, {P + "InterstitialAdClosedEvent"}),
      R(e.onInterstitialAdReadyDemandOnlyEvent, {P + "InterstitialAdReadyDemandOnlyEvent for instance: inst7"}, id),
      R(e.onInterstitialAdLoadFailedDemandOnlyEvent,
        {P + "InterstitialAdLoadFailedDemandOnlyEvent for instance: inst7, error code: 509,error description : No fill"},
        id, error),
      R(e.onInterstitialAdShowFailedDemandOnlyEvent,
        {P +
         "InterstitialAdShowFailedDemandOnlyEvent for instance: inst7, error code :  509,error description : No fill"},
        id, error),
      R(e.onInterstitialAdClickedDemandOnlyEvent, {P + "InterstitialAdClickedDemandOnlyEvent for instance: inst7"}, id),
      R(e.onInterstitialAdOpenedDemandOnlyEvent, {P + "InterstitialAdOpenedDemandOnlyEvent for instance: inst7"}, id),
      R(e.onInterstitialAdClosedDemandOnlyEvent, {P + "InterstitialAdClosedDemandOnlyEvent for instance: inst7"}, id),
      R(e.onBannerAdLoadedEvent, {P + "BannerAdLoadedEvent"}),
      R(e.onBannerAdLoadFailedEvent, {P + "BannerAdLoadFailedEvent, code: 509, description : No fill"}, error),
      R(e.onBannerAdClickedEvent, {P + "BannerAdClickedEvent"}),
      R(e.onBannerAdScreenPresentedEvent, {P + "BannerAdScreenPresentedEvent"}),
      R(e.onBannerAdScreenDismissedEvent, {P + "BannerAdScreenDismissedEvent"}),
      R(e.onBannerAdLeftApplicationEvent, {P + "BannerAdLeftApplicationEvent"}),
      R(e.onImpressionSuccessEvent,
        {IP + "ImpressionSuccessEvent ToString(): " + impression.ToString(),
         IP + "ImpressionSuccessEvent allData: " + impression.allData()},
        impression),
      R(e.onImpressionDataReadyEvent,
        {IP + "ImpressionDataReadyEvent ToString(): " + impression.ToString(),
         IP + "ImpressionDataReadyEvent allData: " + impression.allData()},
        impression),

      R(r.onAdOpenedEvent, {P + "ReardedVideoOnAdOpenedEvent With AdInfo " + I}, info),
      R(r.onAdClosedEvent, {P + "ReardedVideoOnAdClosedEvent With AdInfo " + I}, info),
      R(r.onAdAvailableEvent, {P + "ReardedVideoOnAdAvailable With AdInfo " + I}, info),
      R(r.onAdUnavailableEvent, {P + "ReardedVideoOnAdUnavailable"}),
      R(r.onAdShowFailedEvent, {P + "ReardedVideoOnAdShowFailedEvent With Error " + E + " And AdInfo " + I}, error,
        info),
      R(r.onAdRewardedEvent, {P + "ReardedVideoOnAdRewardedEvent With Placement" + PL + "And AdInfo " + I}, placement,
        info),
      R(r.onAdClickedEvent, {P + "ReardedVideoOnAdClickedEvent With Placement" + PL + "And AdInfo " + I}, placement,
        info),

      R(in.onAdReadyEvent, {P + "InterstitialOnAdReadyEvent With AdInfo " + I}, info),
      R(in.onAdLoadFailedEvent, {P + "InterstitialOnAdLoadFailed With Error " + E}, error),
      R(in.onAdOpenedEvent, {P + "InterstitialOnAdOpenedEvent With AdInfo " + I}, info),
      R(in.onAdClosedEvent, {P + "InterstitialOnAdClosedEvent With AdInfo " + I}, info),
      R(in.onAdShowSucceededEvent, {P + "InterstitialOnAdShowSucceededEvent With AdInfo " + I}, info),
      R(in.onAdShowFailedEvent, {P + "InterstitialOnAdShowFailedEvent With Error " + E + " And AdInfo " + I}, error,
        info),
      R(in.onAdClickedEvent, {P + "InterstitialOnAdClickedEvent With AdInfo " + I}, info),

      R(b.onAdLoadedEvent, {P + "BannerOnAdLoadedEvent With AdInfo " + I}, info),
      R(b.onAdLoadFailedEvent, {P + "BannerOnAdLoadFailedEvent With Error " + E}, error),
      R(b.onAdClickedEvent, {P + "BannerOnAdClickedEvent With AdInfo " + I}, info),
      R(b.onAdScreenPresentedEvent, {P + "BannerOnAdScreenPresentedEvent With AdInfo " + I}, info),
      R(b.onAdScreenDismissedEvent, {P + "BannerOnAdScreenDismissedEvent With AdInfo " + I}, info),
      R(b.onAdLeftApplicationEvent, {P + "BannerOnAdLeftApplicationEvent With AdInfo " + I}, info),
  };

  // Every callback of both sets, each once, each with exactly one handler.
  std::set<const void*> distinct;
  // The set drops repeated addresses, so the two counts work together: 57 rows with 57 distinct
  // addresses means no callback is listed twice. The total is 37 from the older set, 7 rewarded, 7
  // interstitial and 6 banner.
  for (const Row& row : rows) distinct.insert(row.callback);
  EXPECT_EQ(distinct.size(), 57u);
  EXPECT_EQ(rows.size(), 57u);
  for (const Row& row : rows) {
    // Names the failing row by its first expected line, so a row's list of lines must not be
    // empty.
    SCOPED_TRACE(row.lines.front());
    EXPECT_EQ(row.subscribers, 1u);
    // Clearing before each raise leaves only this callback's output in the log, so the comparison
    // also fails if another handler writes something.
    world.log().Clear();
    row.raise();
    EXPECT_EQ(logTexts(), row.lines);
  }
}

// A second handler on this callback would run the stored reward twice for one video, which is why
// the count is checked here.
TEST_F(AdMediationListenerTest, ReEnablingDoesNotSubscribeASecondTime) {
  listener->SetEnabled(false);
  listener->SetEnabled(true);
  EXPECT_EQ(callbacks().rewardedVideo.onAdRewardedEvent.subscriberCount(), 1u);
}

TEST_F(AdMediationListenerTest, NetworkReadyLoadsTheFirstInterstitialAndTheBannerAndEachClosedOneLoadsTheNext) {
  // Loading waits for this callback; the fixture creates and enables the listener without any load
  // being asked for here.
  callbacks().events.onSdkInitializationCompletedEvent.Raise();
  EXPECT_EQ(rec.calls, (CallList{"ads.LoadInterstitial", "ads.LoadBanner(standard, bottom)", "ads.DisplayBanner"}));

  rec.calls.clear();
  callbacks().events.onInterstitialAdClosedEvent.Raise();
  EXPECT_TRUE(rec.calls.empty()) << "the older set's close only logs";
  // Only the newer set's close loads the next interstitial. If both sets did it, a close reported
  // through both would ask for two.
  callbacks().interstitial.onAdClosedEvent.Raise(AdInfo{});
  EXPECT_EQ(rec.calls, (CallList{"ads.LoadInterstitial"}));
}

TEST_F(AdMediationListenerTest, AReportedRewardRunsTheNewestRequestsRewardEvenIfThatRequestHadNoVideo) {
  auto& ads = game::AdManager::Instance(world);
  std::vector<std::string> granted;
  // Raised before any request, when the ad manager holds no reward, so the handler has to cope
  // with an empty one.
  callbacks().rewardedVideo.onAdRewardedEvent.Raise(AdPlacement{}, AdInfo{});  // nothing stored: nothing granted

  rec.ads->rewardedAvailable = true;
  ads.ShowRewarded(game::AdPlacements::FurnitureRewarded, [&] { granted.push_back("furniture"); });
  rec.ads->rewardedAvailable = false;
  // No video is ready, yet this request still replaces the stored furniture reward, which can then
  // no longer be granted.
  ads.ShowRewarded(game::AdPlacements::InvestorRewarded, [&] { granted.push_back("investor"); });
  // The furniture video reports its reward late.
  callbacks().events.onRewardedVideoAdRewardedEvent.Raise(AdPlacement{"furnitureRewarded", "Reward", 1});
  // Both sets have now reported the same video, but the list ends with a single entry. The
  // placement named in the report does not choose the reward: it says furniture, and the investor
  // reward runs.
  callbacks().rewardedVideo.onAdRewardedEvent.Raise(AdPlacement{"furnitureRewarded", "Reward", 1}, AdInfo{});
  EXPECT_EQ(granted, (std::vector<std::string>{"investor"}));
}

TEST_F(AdMediationListenerTest, PauseStateIsLoggedAndPassedToTheNetwork) {
  Step();  // application events reach started components only
  world.SendApplicationPause(true);
  ASSERT_FALSE(world.log().lines().empty());
  // The log spells the flag "True", while the call recorded by the ad service below spells it
  // "true"; they are two separate texts.
  EXPECT_EQ(world.log().lines().back().text, "Juice-script: OnApplicationPause, isPaused = True");
  world.SendApplicationPause(false);
  EXPECT_EQ(world.log().lines().back().text, "Juice-script: OnApplicationPause, isPaused = False");
  EXPECT_EQ(rec.calls, (CallList{"ads.OnApplicationPause(true)", "ads.OnApplicationPause(false)"}));
}

TEST_F(AdMediationListenerTest, PaidImpressionsFromOneHundredThousandthOfADollarAreReportedWithFiveDecimals) {
  struct Case {
    std::optional<double> revenue;
    std::optional<std::string> sent;
  };
  // The limit is inclusive and applies to the raw amount: 0.0000099 would round to 0.00001 at five
  // decimals but is not sent, while 0.00001 itself is. Above it the text is rounded and padded, so
  // 1.234567 becomes 1.23457 and 0.0025 becomes 0.00250.
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt}, {0.0000099, std::nullopt}, {0.00001, "0.00001"},
      {1.234567, "1.23457"},        {0.0025, "0.00250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.revenue ? std::to_string(*c.revenue) : "no revenue");
    // The recorder is shared by the cases, so events left from the previous one would spoil the
    // counts.
    rec.revenue->events.clear();
    ImpressionData impression;
    impression.revenue = c.revenue;
    impression.country = "FR";
    impression.adUnit = "rewarded_video";
    impression.placement = "stackRewarded";
    callbacks().events.onImpressionSuccessEvent.Raise(impression);
    EXPECT_TRUE(rec.revenue->events.empty()) << "the success callback never reports revenue";
    callbacks().events.onImpressionDataReadyEvent.Raise(impression);
    if (!c.sent) {
      EXPECT_TRUE(rec.revenue->events.empty());
      // Nothing was sent, so there is no event for the checks below to index.
      continue;
    }
    ASSERT_EQ(rec.revenue->events.size(), 1u);
    EXPECT_EQ(rec.revenue->events[0].first, "af_purchase");
    // The whole map is compared, so a missing or an additional key fails too. Country, ad unit and
    // placement are carried over from the impression; the other values except the revenue are the
    // same for each sent case.
    const std::map<std::string, std::string> expected{
        {"af_currency", "USD"},        {"af_revenue", *c.sent}, {"af_quantity", "1"},
        {"af_content_type", "ad_revenue"}, {"country", "FR"},   {"adUnit", "rewarded_video"},
        {"placement", "stackRewarded"},
    };
    EXPECT_EQ(rec.revenue->events[0].second, expected);
  }
}

// The simulated network reports an earned video through both callback sets.
class ListenerWithSimulatedNetworkTest : public TestWorld {};

// Uses its own fixture because the recorders would stand in for the simulated network that this
// test needs.
TEST_F(ListenerWithSimulatedNetworkTest, AVideoReportedThroughBothCallbackSetsGrantsItsRewardOnce) {
  engine::SimulatedAdNetwork::Settings settings;
  settings.adLengthSeconds = 2.0f;
  world.system<engine::Services>().InstallAds(std::make_unique<engine::SimulatedAdNetwork>(world, settings));
  auto& listener = Make("sdk").AddComponent<game::AdMediationListener>();
  // The listener has to be enabled before Initialize, so that its handlers are in place when the
  // network starts to report.
  world.FlushPending();
  listener.Initialize(std::string("abcdef123"));
  auto& ads = game::AdManager::Instance(world);
  StepSeconds(1.0);
  // Stops early if no video has loaded within the second, because the request would then store a
  // reward that no video could earn.
  ASSERT_TRUE(world.system<engine::Services>().ads().IsRewardedVideoAvailable());

  int granted = 0;
  ads.ShowRewarded(game::AdPlacements::TankUpgradeRewarded, [&] { ++granted; });
  // Three seconds cover the two-second video and leave time for its callbacks.
  StepSeconds(3.0);
  // These two lines prove that both sets reported the reward, so a count of one below cannot come
  // from a report that never arrived.
  EXPECT_TRUE(world.log().Contains("I got RewardedVideoAdRewardedEvent"));
  EXPECT_TRUE(world.log().Contains("I got ReardedVideoOnAdRewardedEvent"));
  EXPECT_EQ(granted, 1);
}

}  // namespace
