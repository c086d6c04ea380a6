/*
 * Decides when an ad request may go to the mediation service and reports it to analytics first.
 * Update runs a timer that ShowInter compares with the cooldown, while ShowRewarded ignores the
 * timer and stores the caller's callbacks, from which AdMediationListener later runs the reward.
 * Both write the timer to the log before deciding anything.
 */
#include "game/ads/AdManager.h"

#include <string>

#include "engine/core/FloatText.h"
#include "engine/services/Services.h"
#include "game/core/EventManager.h"

namespace game {

engine::IAdMediation& AdManager::ads() { return world().system<engine::Services>().ads(); }

void AdManager::Update() { time_passed_after_inter += world().time().deltaTime(); }

void AdManager::LogTimer() {
  // One run-together line, as the pacing has always been logged; log readers match it.
  world().log().Log("interCooldown: " + engine::FloatText(interCooldown) +
                    "time_passed_after_inter: " + engine::FloatText(time_passed_after_inter));
}

void AdManager::ShowInter(std::string_view placementName, AdCallback /*OnWatched*/) {
  LogTimer();
  // A request at exactly the cooldown is still too early.
  if (!(interCooldown < time_passed_after_inter)) return;
  // Restarted before asking the network: a missed chance costs a whole cooldown.
  time_passed_after_inter = 0.0f;
  engine::Services& services = world().system<engine::Services>();
  engine::IAdMediation& mediation = services.ads();
  // Returning here reports nothing to analytics, so a Request event stands only for an
  // interstitial passed on to the network.
  if (!mediation.IsInterstitialReady()) return;
  services.analytics().AddAdEvent(engine::AdAction::Request, engine::AdType::Interstitial, mediation.sdkName(),
                                  placementName);
  mediation.ShowInterstitial(placementName);
}

void AdManager::ShowRewarded(std::string_view placementName, AdCallback OnWatched, AdCallback OnFailed) {
  // Stored before the video is shown, so the reward callback finds this request's reward however
  // soon it comes.
  _OnWatched = std::move(OnWatched);
  _OnFailed = std::move(OnFailed);
  LogTimer();
  engine::Services& services = world().system<engine::Services>();
  engine::IAdMediation& mediation = services.ads();
  if (mediation.IsRewardedVideoAvailable()) {
    services.analytics().AddAdEvent(engine::AdAction::Request, engine::AdType::RewardedVideo, mediation.sdkName(),
                                    placementName);
    mediation.ShowRewardedVideo(placementName);
  } else {
    world().system<EventManager>().RewardedAdUnavailable.Raise();
  }
  // Outside the branches above, so a request that found no video restarts the cooldown as well.
  if (resetInterTimeWithRewarded) time_passed_after_inter = 0.0f;
}

void AdManager::LoadInter() { ads().LoadInterstitial(); }

void AdManager::LoadBanner() {
  engine::IAdMediation& mediation = ads();
  mediation.LoadBanner(engine::BannerSize::Banner, engine::BannerPosition::Bottom);
  mediation.DisplayBanner();
}

}  // namespace game
