/*
 * Connects the ad network's callbacks to the log and to the few places where the game must react.
 * OnEnable subscribes to four sets of callbacks, Initialize hands the network its key, and from
 * then on the handlers do the work. Most write one log line from a table row; the exceptions load
 * the first ads after initialization, run the stored reward, load the next interstitial when one
 * closes and report impression revenue. The handlers capture this listener, so the undo list in
 * _unsubscribe must be run before the listener goes.
 */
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

// Covers a listener destroyed without OnDestroy; after OnDestroy the list is empty and this does
// nothing.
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
  // No ad is loaded here: that waits for the completion callback, whose handler in SubscribeEvents
  // asks for the first interstitial and the banner.
  ads.Init(*appKey);
}

void AdMediationListener::OnEnable() {
  // Once for the listener's life: a second set after a disable would log twice and
  // grant a reward twice.
  if (_unsubscribe.empty()) Subscribe();
}

// Subscriptions end here, not on disable, so a reward reported while the component is disabled is
// still granted.
void AdMediationListener::OnDestroy() { Unsubscribe(); }

void AdMediationListener::OnApplicationPause(bool isPaused) {
  Log("OnApplicationPause, isPaused = " + BoolText(isPaused));
  world().system<engine::Services>().ads().OnApplicationPause(isPaused);
}

std::string AdMediationListener::RevenueText(double revenue) {
  char buffer[64];
  // Fixed notation with five decimals: 0.0123456 becomes "0.01235" and 0.5 becomes "0.50000".
  // snprintf stops at the buffer's size, so a huge value is cut short rather than written past the
  // end.
  std::snprintf(buffer, sizeof buffer, "%.5f", revenue);
  return buffer;
}

// --- Subscriptions ------------------------------------------------------------------

template <class... Args, class Handler>
void AdMediationListener::On(engine::Signal<Args...>& callback, Handler handler) {
  engine::Subscription subscription = callback.Subscribe(std::move(handler));
  // Holds the signal by reference, so the signal must still exist when Unsubscribe runs. The
  // lambda is mutable because its captured subscription would otherwise be const in the call.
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
  // Emptying the list keeps a later call from undoing twice, and lets OnEnable subscribe again, as
  // it does so only when the list is empty.
  _unsubscribe.clear();
}

// Most callbacks are only logged: one table for each kind of line, one entry a callback.
// The lines keep the wording of the network's own samples, mistakes included, since
// log readers match them as they are.

namespace {

// A pointer to a member of a callback set: it names a field without needing a set, so the tables
// can be constants and e.*row.callback finds the real signal later. Args must match the callback's
// own arguments, or the row does not compile.
template <class Set, class... Args>
using Callback = engine::ServiceCallback<Args...> Set::*;

template <class Set, class... Args>
struct Logged {
  Callback<Set, Args...> callback;
  // Text for the log, not looked up anywhere, so it need not equal the member's name. It must
  // point to a string that lasts, such as a literal, because the handlers keep the pointer.
  const char* name;
};

// A failure of the older set, with the labels its line puts before the code and the description.
template <class Set, class... Args>
struct LoggedFailure {
  Callback<Set, Args...> callback;
  const char* name;
  const char* codeLabel;
  const char* descriptionLabel;
};

using Events = engine::AdCallbacks::Events;
using Rewarded = engine::AdCallbacks::RewardedVideoEvents;
using Interstitial = engine::AdCallbacks::InterstitialEvents;
using Banner = engine::AdCallbacks::BannerEvents;

// "I got <name>".
constexpr Logged<Events> kPlain[] = {
    {&Events::onRewardedVideoAdOpenedEvent, "RewardedVideoAdOpenedEvent"},
    {&Events::onRewardedVideoAdClosedEvent, "RewardedVideoAdClosedEvent"},
    {&Events::onRewardedVideoAdStartedEvent, "RewardedVideoAdStartedEvent"},
    {&Events::onRewardedVideoAdEndedEvent, "RewardedVideoAdEndedEvent"},
    {&Events::onInterstitialAdReadyEvent, "InterstitialAdReadyEvent"},
    {&Events::onInterstitialAdShowSucceededEvent, "InterstitialAdShowSucceededEvent"},
    {&Events::onInterstitialAdClickedEvent, "InterstitialAdClickedEvent"},
    {&Events::onInterstitialAdOpenedEvent, "InterstitialAdOpenedEvent"},
    {&Events::onInterstitialAdClosedEvent, "InterstitialAdClosedEvent"},
    {&Events::onBannerAdLoadedEvent, "BannerAdLoadedEvent"},
    {&Events::onBannerAdClickedEvent, "BannerAdClickedEvent"},
    {&Events::onBannerAdScreenPresentedEvent, "BannerAdScreenPresentedEvent"},
    {&Events::onBannerAdScreenDismissedEvent, "BannerAdScreenDismissedEvent"},
    {&Events::onBannerAdLeftApplicationEvent, "BannerAdLeftApplicationEvent"},
};

// "I got <name> for instance: <id>".
constexpr Logged<Events, std::string> kInstance[] = {
    {&Events::onRewardedVideoAdLoadedDemandOnlyEvent, "RewardedVideoAdLoadedDemandOnlyEvent"},
    {&Events::onRewardedVideoAdOpenedDemandOnlyEvent, "RewardedVideoAdOpenedDemandOnlyEvent"},
    {&Events::onRewardedVideoAdRewardedDemandOnlyEvent, "RewardedVideoAdRewardedDemandOnlyEvent"},
    {&Events::onRewardedVideoAdClosedDemandOnlyEvent, "RewardedVideoAdClosedDemandOnlyEvent"},
    {&Events::onRewardedVideoAdClickedDemandOnlyEvent, "RewardedVideoAdClickedDemandOnlyEvent"},
    {&Events::onInterstitialAdReadyDemandOnlyEvent, "InterstitialAdReadyDemandOnlyEvent"},
    {&Events::onInterstitialAdClickedDemandOnlyEvent, "InterstitialAdClickedDemandOnlyEvent"},
    {&Events::onInterstitialAdOpenedDemandOnlyEvent, "InterstitialAdOpenedDemandOnlyEvent"},
    {&Events::onInterstitialAdClosedDemandOnlyEvent, "InterstitialAdClosedDemandOnlyEvent"},
};

// "I got <name><code label><code><description label><description>".
constexpr LoggedFailure<Events, engine::AdError> kFailure[] = {
    {&Events::onRewardedVideoAdShowFailedEvent, "RewardedVideoAdShowFailedEvent", ", code :  ", ", description : "},
    {&Events::onInterstitialAdLoadFailedEvent, "InterstitialAdLoadFailedEvent", ", code: ", ", description : "},
    {&Events::onInterstitialAdShowFailedEvent, "InterstitialAdShowFailedEvent", ", code :  ", ", description : "},
    {&Events::onBannerAdLoadFailedEvent, "BannerAdLoadFailedEvent", ", code: ", ", description : "},
};

// The same after "for instance: <id>".
constexpr LoggedFailure<Events, std::string, engine::AdError> kInstanceFailure[] = {
    {&Events::onRewardedVideoAdLoadFailedDemandOnlyEvent, "RewardedVideoAdLoadFailedDemandOnlyEvent",
     ", code :  ", ", description : "},
    {&Events::onRewardedVideoAdShowFailedDemandOnlyEvent, "RewardedVideoAdShowFailedDemandOnlyEvent",
     ", code :  ", ", description : "},
    {&Events::onInterstitialAdLoadFailedDemandOnlyEvent, "InterstitialAdLoadFailedDemandOnlyEvent",
     ", error code: ", ",error description : "},
    {&Events::onInterstitialAdShowFailedDemandOnlyEvent, "InterstitialAdShowFailedDemandOnlyEvent",
     ", error code :  ", ",error description : "},
};

// The newer sets: "I got <name> With AdInfo <info>".
constexpr Logged<Rewarded, AdInfo> kRewardedInfo[] = {
    {&Rewarded::onAdOpenedEvent, "ReardedVideoOnAdOpenedEvent"},
    {&Rewarded::onAdClosedEvent, "ReardedVideoOnAdClosedEvent"},
    {&Rewarded::onAdAvailableEvent, "ReardedVideoOnAdAvailable"},
};
// The closed callback is left out because its handler also loads the next interstitial; a row for
// it here would log it twice. The two failure callbacks are left out because they pass an AdError.
constexpr Logged<Interstitial, AdInfo> kInterstitialInfo[] = {
    {&Interstitial::onAdReadyEvent, "InterstitialOnAdReadyEvent"},
    {&Interstitial::onAdOpenedEvent, "InterstitialOnAdOpenedEvent"},
    {&Interstitial::onAdShowSucceededEvent, "InterstitialOnAdShowSucceededEvent"},
    {&Interstitial::onAdClickedEvent, "InterstitialOnAdClickedEvent"},
};
constexpr Logged<Banner, AdInfo> kBannerInfo[] = {
    {&Banner::onAdLoadedEvent, "BannerOnAdLoadedEvent"},
    {&Banner::onAdClickedEvent, "BannerOnAdClickedEvent"},
    {&Banner::onAdScreenPresentedEvent, "BannerOnAdScreenPresentedEvent"},
    {&Banner::onAdScreenDismissedEvent, "BannerOnAdScreenDismissedEvent"},
    {&Banner::onAdLeftApplicationEvent, "BannerOnAdLeftApplicationEvent"},
};

std::string Got(const char* name) { return std::string("I got ") + name; }

}  // namespace

// Registers the older set. Callbacks that differ only in wording come from the tables; those whose
// line needs other values, or that do more than log, are written out.
void AdMediationListener::SubscribeEvents(engine::AdCallbacks& c) {
  auto& e = c.events;
  // The first loads come from here, once initialization is reported complete; the interstitial
  // set's closed handler asks for later ones.
  On(e.onSdkInitializationCompletedEvent, [this] {
    Log("I got SdkInitializationCompletedEvent");
    adManager().LoadInter();
    adManager().LoadBanner();
  });
  // The handler copies the name pointer and not the loop's row reference, which ends with the
  // loop. Member access binds tighter than .*, so e.*row.callback means e.*(row.callback).
  for (const auto& row : kPlain) On(e.*row.callback, [this, name = row.name] { Log(Got(name)); });
  for (const auto& row : kInstance)
    On(e.*row.callback, [this, name = row.name](const std::string& id) { Log(Got(name) + " for instance: " + id); });
  for (const auto& row : kFailure)
    On(e.*row.callback, [this, row](const AdError& error) {
      Log(Got(row.name) + ErrorDetails(error, row.codeLabel, row.descriptionLabel));
    });
  for (const auto& row : kInstanceFailure)
    On(e.*row.callback, [this, row](const std::string& id, const AdError& error) {
      Log(Got(row.name) + " for instance: " + id + ErrorDetails(error, row.codeLabel, row.descriptionLabel));
    });

  // Rewarded video. The reward is granted from the newer set's callback only.
  On(e.onRewardedVideoAvailabilityChangedEvent,
     [this](bool available) { Log("I got RewardedVideoAvailabilityChangedEvent, value = " + BoolText(available)); });
  // Running the stored reward here too would grant it twice whenever the network raises both
  // callbacks for one video.
  On(e.onRewardedVideoAdRewardedEvent, [this](const AdPlacement& p) {
    Log("I got RewardedVideoAdRewardedEvent, amount = " + std::to_string(p.rewardAmount) + " name = " + p.rewardName);
  });
  On(e.onRewardedVideoAdClickedEvent,
     [this](const AdPlacement& p) { Log("I got RewardedVideoAdClickedEvent, name = " + p.rewardName); });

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
  for (const auto& row : kRewardedInfo)
    On(r.*row.callback,
       [this, name = row.name](const AdInfo& info) { Log(Got(name) + " With AdInfo " + info.ToString()); });
  On(r.onAdUnavailableEvent, [this] { Log("I got ReardedVideoOnAdUnavailable"); });
  // Only logged: neither of the manager's stored callbacks runs on a failed show.
  On(r.onAdShowFailedEvent, [this](const AdError& error, const AdInfo& info) {
    Log("I got ReardedVideoOnAdShowFailedEvent With Error " + error.ToString() + " And AdInfo " + info.ToString());
  });
  // The reward runs before its log line, so whatever it logs comes first. An empty callback is
  // skipped, since calling an empty std::function throws.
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
  for (const auto& row : kInterstitialInfo)
    On(i.*row.callback,
       [this, name = row.name](const AdInfo& info) { Log(Got(name) + " With AdInfo " + info.ToString()); });
  On(i.onAdLoadFailedEvent,
     [this](const AdError& error) { Log("I got InterstitialOnAdLoadFailed With Error " + error.ToString()); });
  // Asks the mediation service directly, which is what AdManager::LoadInter does too. No cooldown
  // applies, because this only loads and shows nothing.
  On(i.onAdClosedEvent, [this](const AdInfo& info) {
    Log("I got InterstitialOnAdClosedEvent With AdInfo " + info.ToString());
    // Keeps one interstitial loading or ready at all times.
    world().system<engine::Services>().ads().LoadInterstitial();
  });
  On(i.onAdShowFailedEvent, [this](const AdError& error, const AdInfo& info) {
    Log("I got InterstitialOnAdShowFailedEvent With Error " + error.ToString() + " And AdInfo " + info.ToString());
  });
}

// Banner callbacks are logged and nothing more; loading and displaying are asked for in
// AdManager::LoadBanner.
void AdMediationListener::SubscribeBanner(engine::AdCallbacks& c) {
  auto& b = c.banner;
  for (const auto& row : kBannerInfo)
    On(b.*row.callback,
       [this, name = row.name](const AdInfo& info) { Log(Got(name) + " With AdInfo " + info.ToString()); });
  On(b.onAdLoadFailedEvent,
     [this](const AdError& error) { Log("I got BannerOnAdLoadFailedEvent With Error " + error.ToString()); });
}

// --- Helpers ------------------------------------------------------------------------

void AdMediationListener::Log(const std::string& line) { world().log().Log(std::string(kLogPrefix) + line); }

// Writes two lines, one from ToString() and one from allData(). They go straight to the world's
// log with kImpressionLogPrefix and so do not get the prefix that Log adds.
void AdMediationListener::LogImpression(std::string_view eventName, const ImpressionData& impression) {
  const std::string head = std::string(kImpressionLogPrefix) + "I got " + std::string(eventName);
  world().log().Log(head + " ToString(): " + impression.ToString());
  world().log().Log(head + " allData: " + impression.allData());
}

// Reports an impression's revenue as one event. A missing value is tested first, since an empty
// optional must not be dereferenced; a revenue exactly at the minimum is sent.
void AdMediationListener::SendRevenue(const ImpressionData& impression) {
  // Also false for NaN, so an unreadable revenue sends nothing.
  if (!impression.revenue || !(*impression.revenue >= kMinimumReportedRevenue)) return;
  // Each value is text. The currency is fixed and the revenue is not converted, only rounded by
  // RevenueText; the quantity is 1 because each event covers one impression.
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

// Looked up on each use and not stored, so handlers that live long after Subscribe hold no
// reference to the manager.
AdManager& AdMediationListener::adManager() { return AdManager::Instance(world()); }

}  // namespace game
