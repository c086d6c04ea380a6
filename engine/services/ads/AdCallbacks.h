/*
 * Groups the signals that carry ad happenings from a backend to its listeners, and holds no logic
 * of its own. Services passes the struct to the installed backend in OnServicesPhase, and
 * listeners subscribe to single members through Services::adCallbacks(). The older and newer sets
 * are separate signals with nothing here linking them, so a listener hears only the members it
 * subscribed to, and a backend has to raise both counterparts to reach listeners of both sets.
 */
#pragma once
// Every callback of the ad mediation, in its two sets: the older set with plain
// arguments (`events`), and the newer per-format sets that carry the ad's AdInfo.
// The Services system owns one AdCallbacks for the whole run, so subscriptions
// survive a change of backend; backends raise them only in the services phase.

#include <string>

#include "engine/services/ServiceCallback.h"
#include "engine/services/ads/AdError.h"
#include "engine/services/ads/AdInfo.h"
#include "engine/services/ads/AdPlacement.h"
#include "engine/services/ads/ImpressionData.h"

namespace engine {

struct AdCallbacks {
  // The older set. Demand-only callbacks name the ad instance; our simulated
  // network does not serve demand-only ads, so it never raises them.
  struct Events {
    ServiceCallback<> onSdkInitializationCompletedEvent;

    ServiceCallback<> onRewardedVideoAdOpenedEvent;
    ServiceCallback<> onRewardedVideoAdClosedEvent;
    // One signal with a flag here; RewardedVideoEvents splits the same change into
    // onAdAvailableEvent and onAdUnavailableEvent.
    ServiceCallback<bool> onRewardedVideoAvailabilityChangedEvent;
    ServiceCallback<> onRewardedVideoAdStartedEvent;
    ServiceCallback<> onRewardedVideoAdEndedEvent;
    // The reward and the closing are separate signals, and these declarations fix no order between
    // them.
    ServiceCallback<AdPlacement> onRewardedVideoAdRewardedEvent;
    ServiceCallback<AdError> onRewardedVideoAdShowFailedEvent;
    ServiceCallback<AdPlacement> onRewardedVideoAdClickedEvent;
    ServiceCallback<std::string> onRewardedVideoAdLoadedDemandOnlyEvent;
    // The text comes first and the error second; handlers must take the arguments in this order.
    ServiceCallback<std::string, AdError> onRewardedVideoAdLoadFailedDemandOnlyEvent;
    ServiceCallback<std::string> onRewardedVideoAdOpenedDemandOnlyEvent;
    ServiceCallback<std::string> onRewardedVideoAdRewardedDemandOnlyEvent;
    ServiceCallback<std::string> onRewardedVideoAdClosedDemandOnlyEvent;
    ServiceCallback<std::string, AdError> onRewardedVideoAdShowFailedDemandOnlyEvent;
    ServiceCallback<std::string> onRewardedVideoAdClickedDemandOnlyEvent;

    ServiceCallback<> onInterstitialAdReadyEvent;
    ServiceCallback<AdError> onInterstitialAdLoadFailedEvent;
    ServiceCallback<> onInterstitialAdShowSucceededEvent;
    ServiceCallback<AdError> onInterstitialAdShowFailedEvent;
    ServiceCallback<> onInterstitialAdClickedEvent;
    ServiceCallback<> onInterstitialAdOpenedEvent;
    ServiceCallback<> onInterstitialAdClosedEvent;
    ServiceCallback<std::string> onInterstitialAdReadyDemandOnlyEvent;
    ServiceCallback<std::string, AdError> onInterstitialAdLoadFailedDemandOnlyEvent;
    ServiceCallback<std::string, AdError> onInterstitialAdShowFailedDemandOnlyEvent;
    ServiceCallback<std::string> onInterstitialAdClickedDemandOnlyEvent;
    ServiceCallback<std::string> onInterstitialAdOpenedDemandOnlyEvent;
    ServiceCallback<std::string> onInterstitialAdClosedDemandOnlyEvent;

    ServiceCallback<> onBannerAdLoadedEvent;
    ServiceCallback<AdError> onBannerAdLoadFailedEvent;
    ServiceCallback<> onBannerAdClickedEvent;
    ServiceCallback<> onBannerAdScreenPresentedEvent;
    ServiceCallback<> onBannerAdScreenDismissedEvent;
    ServiceCallback<> onBannerAdLeftApplicationEvent;

    ServiceCallback<ImpressionData> onImpressionSuccessEvent;
    // SubscribeAnalyticsToImpressionData in Services listens to this signal and not to
    // onImpressionSuccessEvent, so a backend that raises only the latter sends nothing to
    // analytics. Impressions have no counterpart in the per-format sets.
    ServiceCallback<ImpressionData> onImpressionDataReadyEvent;
  };

  // Unlike the interstitial and banner sets, this one has no load-failed signal; a lack of ads is
  // told through onAdUnavailableEvent.
  struct RewardedVideoEvents {
    ServiceCallback<AdInfo> onAdOpenedEvent;
    ServiceCallback<AdInfo> onAdClosedEvent;
    ServiceCallback<AdInfo> onAdAvailableEvent;
    // The one signal in this set without an AdInfo, so a handler takes no arguments.
    ServiceCallback<> onAdUnavailableEvent;
    // The error comes before the AdInfo, as in the interstitial set; the older counterpart passes
    // the error alone.
    ServiceCallback<AdError, AdInfo> onAdShowFailedEvent;
    ServiceCallback<AdPlacement, AdInfo> onAdRewardedEvent;
    ServiceCallback<AdPlacement, AdInfo> onAdClickedEvent;
  };

  struct InterstitialEvents {
    ServiceCallback<AdInfo> onAdReadyEvent;
    // Carries only the error, while a failed show below also passes the AdInfo.
    ServiceCallback<AdError> onAdLoadFailedEvent;
    ServiceCallback<AdInfo> onAdOpenedEvent;
    ServiceCallback<AdInfo> onAdClosedEvent;
    ServiceCallback<AdInfo> onAdShowSucceededEvent;
    ServiceCallback<AdError, AdInfo> onAdShowFailedEvent;
    ServiceCallback<AdInfo> onAdClickedEvent;
  };

  // Has no show-failed signal, unlike the other two formats; the only error reported for a banner
  // is that of a failed load.
  struct BannerEvents {
    ServiceCallback<AdInfo> onAdLoadedEvent;
    ServiceCallback<AdError> onAdLoadFailedEvent;
    ServiceCallback<AdInfo> onAdClickedEvent;
    ServiceCallback<AdInfo> onAdScreenPresentedEvent;
    ServiceCallback<AdInfo> onAdScreenDismissedEvent;
    ServiceCallback<AdInfo> onAdLeftApplicationEvent;
  };

  // Held by value, so the signals live exactly as long as the AdCallbacks that contains them,
  // whichever backend is installed.
  Events events;
  RewardedVideoEvents rewardedVideo;
  InterstitialEvents interstitial;
  BannerEvents banner;
};

}  // namespace engine
