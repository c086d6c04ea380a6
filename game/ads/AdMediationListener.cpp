#include "game/ads/AdMediationListener.h"

#include <cstdio>
#include <map>

#include "engine/services/Services.h"
#include "game/ads/AdManager.h"

namespace game {

namespace {

using engine::AdError;
using engine::AdInfo;
using engine::AdPlacement;
using engine::ImpressionData;

std::string BoolText(bool value) { return value ? "True" : "False"; }

// "code :  509, description : No fill" and its variants: the network's failure
// callbacks have never agreed on one form, and log readers match each as it is.
std::string ErrorDetails(const AdError& e, std::string_view codeLabel, std::string_view descriptionLabel) {
  return std::string(codeLabel) + std::to_string(e.code) + std::string(descriptionLabel) + e.description;
}

}  // namespace

AdMediationListener::~AdMediationListener() { Unsubscribe(); }

void AdMediationListener::Initialize(const std::optional<std::string>& appKey) {
  engine::IAdMediation& ads = world().system<engine::Services>().ads();
  Log("ad mediation plugin version " + ads.PluginVersion());
  ads.SetConsent(true);
  if (!appKey) {
    // The reason (which key is missing) is in the start-up warning; the key never is.
    Log("no application key: Init not called, ads stay off");
    return;
  }
  Log("calling Init with the application key");
  ads.Init(*appKey);
}

void AdMediationListener::OnEnable() {
  // Once for the listener's life: a second set after a disable would log twice and
  // grant a reward twice.
  if (_unsubscribe.empty()) Subscribe();
}

void AdMediationListener::OnDestroy() { Unsubscribe(); }

void AdMediationListener::OnApplicationPause(bool isPaused) {
  Log("OnApplicationPause, isPaused = " + BoolText(isPaused));
  world().system<engine::Services>().ads().OnApplicationPause(isPaused);
}

std::string AdMediationListener::RevenueText(double revenue) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.5f", revenue);
  return buffer;
}

// --- Subscriptions ------------------------------------------------------------------

template <class... Args, class Handler>
void AdMediationListener::On(engine::Signal<Args...>& callback, Handler handler) {
  engine::Subscription subscription = callback.Subscribe(std::move(handler));
  _unsubscribe.push_back([&callback, subscription]() mutable { callback.Unsubscribe(subscription); });
}

void AdMediationListener::Subscribe() {
  engine::AdCallbacks& callbacks = world().system<engine::Services>().adCallbacks();
  SubscribeEvents(callbacks);
  SubscribeRewardedVideo(callbacks);
  SubscribeInterstitial(callbacks);
  SubscribeBanner(callbacks);
}

void AdMediationListener::Unsubscribe() {
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

void AdMediationListener::SubscribeEvents(engine::AdCallbacks& c) {
  auto& e = c.events;
  On(e.onSdkInitializationCompletedEvent, [this] {
    Log("I got SdkInitializationCompletedEvent");
    adManager().LoadInter();
    adManager().LoadBanner();
  });

  // Rewarded video. The reward is granted from the newer set's callback only.
  On(e.onRewardedVideoAdOpenedEvent, [this] { Log("I got RewardedVideoAdOpenedEvent"); });
  On(e.onRewardedVideoAdClosedEvent, [this] { Log("I got RewardedVideoAdClosedEvent"); });
  On(e.onRewardedVideoAvailabilityChangedEvent,
     [this](bool available) { Log("I got RewardedVideoAvailabilityChangedEvent, value = " + BoolText(available)); });
  On(e.onRewardedVideoAdStartedEvent, [this] { Log("I got RewardedVideoAdStartedEvent"); });
  On(e.onRewardedVideoAdEndedEvent, [this] { Log("I got RewardedVideoAdEndedEvent"); });
  On(e.onRewardedVideoAdRewardedEvent, [this](const AdPlacement& p) {
    Log("I got RewardedVideoAdRewardedEvent, amount = " + std::to_string(p.rewardAmount) + " name = " + p.rewardName);
  });
  On(e.onRewardedVideoAdShowFailedEvent, [this](const AdError& error) {
    Log("I got RewardedVideoAdShowFailedEvent" + ErrorDetails(error, ", code :  ", ", description : "));
  });
  On(e.onRewardedVideoAdClickedEvent,
     [this](const AdPlacement& p) { Log("I got RewardedVideoAdClickedEvent, name = " + p.rewardName); });
  On(e.onRewardedVideoAdLoadedDemandOnlyEvent,
     [this](const std::string& id) { Log("I got RewardedVideoAdLoadedDemandOnlyEvent for instance: " + id); });
  On(e.onRewardedVideoAdLoadFailedDemandOnlyEvent, [this](const std::string& id, const AdError& error) {
    Log("I got RewardedVideoAdLoadFailedDemandOnlyEvent for instance: " + id +
        ErrorDetails(error, ", code :  ", ", description : "));
  });
  On(e.onRewardedVideoAdOpenedDemandOnlyEvent,
     [this](const std::string& id) { Log("I got RewardedVideoAdOpenedDemandOnlyEvent for instance: " + id); });
  On(e.onRewardedVideoAdRewardedDemandOnlyEvent,
     [this](const std::string& id) { Log("I got RewardedVideoAdRewardedDemandOnlyEvent for instance: " + id); });
  On(e.onRewardedVideoAdClosedDemandOnlyEvent,
     [this](const std::string& id) { Log("I got RewardedVideoAdClosedDemandOnlyEvent for instance: " + id); });
  On(e.onRewardedVideoAdShowFailedDemandOnlyEvent, [this](const std::string& id, const AdError& error) {
    Log("I got RewardedVideoAdShowFailedDemandOnlyEvent for instance: " + id +
        ErrorDetails(error, ", code :  ", ", description : "));
  });
  On(e.onRewardedVideoAdClickedDemandOnlyEvent,
     [this](const std::string& id) { Log("I got RewardedVideoAdClickedDemandOnlyEvent for instance: " + id); });

  // Interstitial.
  On(e.onInterstitialAdReadyEvent, [this] { Log("I got InterstitialAdReadyEvent"); });
  On(e.onInterstitialAdLoadFailedEvent, [this](const AdError& error) {
    Log("I got InterstitialAdLoadFailedEvent" + ErrorDetails(error, ", code: ", ", description : "));
  });
  On(e.onInterstitialAdShowSucceededEvent, [this] { Log("I got InterstitialAdShowSucceededEvent"); });
  On(e.onInterstitialAdShowFailedEvent, [this](const AdError& error) {
    Log("I got InterstitialAdShowFailedEvent" + ErrorDetails(error, ", code :  ", ", description : "));
  });
  On(e.onInterstitialAdClickedEvent, [this] { Log("I got InterstitialAdClickedEvent"); });
  On(e.onInterstitialAdOpenedEvent, [this] { Log("I got InterstitialAdOpenedEvent"); });
  On(e.onInterstitialAdClosedEvent, [this] { Log("I got InterstitialAdClosedEvent"); });
  On(e.onInterstitialAdReadyDemandOnlyEvent,
     [this](const std::string& id) { Log("I got InterstitialAdReadyDemandOnlyEvent for instance: " + id); });
  On(e.onInterstitialAdLoadFailedDemandOnlyEvent, [this](const std::string& id, const AdError& error) {
    Log("I got InterstitialAdLoadFailedDemandOnlyEvent for instance: " + id +
        ErrorDetails(error, ", error code: ", ",error description : "));
  });
  On(e.onInterstitialAdShowFailedDemandOnlyEvent, [this](const std::string& id, const AdError& error) {
    Log("I got InterstitialAdShowFailedDemandOnlyEvent for instance: " + id +
        ErrorDetails(error, ", error code :  ", ",error description : "));
  });
  On(e.onInterstitialAdClickedDemandOnlyEvent,
     [this](const std::string& id) { Log("I got InterstitialAdClickedDemandOnlyEvent for instance: " + id); });
  On(e.onInterstitialAdOpenedDemandOnlyEvent,
     [this](const std::string& id) { Log("I got InterstitialAdOpenedDemandOnlyEvent for instance: " + id); });
  On(e.onInterstitialAdClosedDemandOnlyEvent,
     [this](const std::string& id) { Log("I got InterstitialAdClosedDemandOnlyEvent for instance: " + id); });

  // Banner.
  On(e.onBannerAdLoadedEvent, [this] { Log("I got BannerAdLoadedEvent"); });
  On(e.onBannerAdLoadFailedEvent, [this](const AdError& error) {
    Log("I got BannerAdLoadFailedEvent" + ErrorDetails(error, ", code: ", ", description : "));
  });
  On(e.onBannerAdClickedEvent, [this] { Log("I got BannerAdClickedEvent"); });
  On(e.onBannerAdScreenPresentedEvent, [this] { Log("I got BannerAdScreenPresentedEvent"); });
  On(e.onBannerAdScreenDismissedEvent, [this] { Log("I got BannerAdScreenDismissedEvent"); });
  On(e.onBannerAdLeftApplicationEvent, [this] { Log("I got BannerAdLeftApplicationEvent"); });

  // Impressions. Only the data-ready one is reported onwards; the success one
  // describes the same impression.
  On(e.onImpressionSuccessEvent,
     [this](const ImpressionData& impression) { LogImpression("ImpressionSuccessEvent", impression); });
  On(e.onImpressionDataReadyEvent, [this](const ImpressionData& impression) {
    LogImpression("ImpressionDataReadyEvent", impression);
    SendRevenue(impression);
  });
}

void AdMediationListener::SubscribeRewardedVideo(engine::AdCallbacks& c) {
  auto& r = c.rewardedVideo;
  On(r.onAdOpenedEvent, [this](const AdInfo& info) { Log("I got ReardedVideoOnAdOpenedEvent With AdInfo " + info.ToString()); });
  On(r.onAdClosedEvent, [this](const AdInfo& info) { Log("I got ReardedVideoOnAdClosedEvent With AdInfo " + info.ToString()); });
  On(r.onAdAvailableEvent, [this](const AdInfo& info) { Log("I got ReardedVideoOnAdAvailable With AdInfo " + info.ToString()); });
  On(r.onAdUnavailableEvent, [this] { Log("I got ReardedVideoOnAdUnavailable"); });
  On(r.onAdShowFailedEvent, [this](const AdError& error, const AdInfo& info) {
    Log("I got ReardedVideoOnAdShowFailedEvent With Error " + error.ToString() + " And AdInfo " + info.ToString());
  });
  On(r.onAdRewardedEvent, [this](const AdPlacement& placement, const AdInfo& info) {
    // A copy: the reward may make a new request, which replaces the stored one.
    if (const AdManager::AdCallback reward = adManager().storedOnWatched()) reward();
    Log("I got ReardedVideoOnAdRewardedEvent With Placement" + placement.ToString() + "And AdInfo " + info.ToString());
  });
  On(r.onAdClickedEvent, [this](const AdPlacement& placement, const AdInfo& info) {
    Log("I got ReardedVideoOnAdClickedEvent With Placement" + placement.ToString() + "And AdInfo " + info.ToString());
  });
}

void AdMediationListener::SubscribeInterstitial(engine::AdCallbacks& c) {
  auto& i = c.interstitial;
  On(i.onAdReadyEvent, [this](const AdInfo& info) { Log("I got InterstitialOnAdReadyEvent With AdInfo " + info.ToString()); });
  On(i.onAdLoadFailedEvent,
     [this](const AdError& error) { Log("I got InterstitialOnAdLoadFailed With Error " + error.ToString()); });
  On(i.onAdOpenedEvent, [this](const AdInfo& info) { Log("I got InterstitialOnAdOpenedEvent With AdInfo " + info.ToString()); });
  On(i.onAdClosedEvent, [this](const AdInfo& info) {
    Log("I got InterstitialOnAdClosedEvent With AdInfo " + info.ToString());
    // Keeps one interstitial loading or ready at all times.
    world().system<engine::Services>().ads().LoadInterstitial();
  });
  On(i.onAdShowSucceededEvent,
     [this](const AdInfo& info) { Log("I got InterstitialOnAdShowSucceededEvent With AdInfo " + info.ToString()); });
  On(i.onAdShowFailedEvent, [this](const AdError& error, const AdInfo& info) {
    Log("I got InterstitialOnAdShowFailedEvent With Error " + error.ToString() + " And AdInfo " + info.ToString());
  });
  On(i.onAdClickedEvent, [this](const AdInfo& info) { Log("I got InterstitialOnAdClickedEvent With AdInfo " + info.ToString()); });
}

void AdMediationListener::SubscribeBanner(engine::AdCallbacks& c) {
  auto& b = c.banner;
  On(b.onAdLoadedEvent, [this](const AdInfo& info) { Log("I got BannerOnAdLoadedEvent With AdInfo " + info.ToString()); });
  On(b.onAdLoadFailedEvent,
     [this](const AdError& error) { Log("I got BannerOnAdLoadFailedEvent With Error " + error.ToString()); });
  On(b.onAdClickedEvent, [this](const AdInfo& info) { Log("I got BannerOnAdClickedEvent With AdInfo " + info.ToString()); });
  On(b.onAdScreenPresentedEvent,
     [this](const AdInfo& info) { Log("I got BannerOnAdScreenPresentedEvent With AdInfo " + info.ToString()); });
  On(b.onAdScreenDismissedEvent,
     [this](const AdInfo& info) { Log("I got BannerOnAdScreenDismissedEvent With AdInfo " + info.ToString()); });
  On(b.onAdLeftApplicationEvent,
     [this](const AdInfo& info) { Log("I got BannerOnAdLeftApplicationEvent With AdInfo " + info.ToString()); });
}

// --- Helpers ------------------------------------------------------------------------

void AdMediationListener::Log(const std::string& line) { world().log().Log(std::string(kLogPrefix) + line); }

void AdMediationListener::LogImpression(std::string_view eventName, const ImpressionData& impression) {
  const std::string head = std::string(kImpressionLogPrefix) + "I got " + std::string(eventName);
  world().log().Log(head + " ToString(): " + impression.ToString());
  world().log().Log(head + " allData: " + impression.allData());
}

void AdMediationListener::SendRevenue(const ImpressionData& impression) {
  // Also false for NaN, so an unreadable revenue sends nothing.
  if (!impression.revenue || !(*impression.revenue >= kMinimumReportedRevenue)) return;
  const std::map<std::string, std::string> values{
      {"af_currency", "USD"},
      {"af_revenue", RevenueText(*impression.revenue)},
      {"af_quantity", "1"},
      {"af_content_type", "ad_revenue"},
      {"country", impression.country},
      {"adUnit", impression.adUnit},
      {"placement", impression.placement},
  };
  world().system<engine::Services>().revenueAttribution().SendEvent(kRevenueEventName, values);
}

AdManager& AdMediationListener::adManager() { return AdManager::Instance(world()); }

}  // namespace game
