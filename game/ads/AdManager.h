#pragma once
// The one place where gameplay asks for ads: interstitials paced by a cooldown,
// rewarded videos whose reward is handed back when the ad network reports it
// earned (through AdMediationListener), and the banner. Every ad shown is
// reported to analytics just before it goes on screen.

#include <functional>
#include <string_view>

#include "game/core/Singleton.h"

namespace engine {
class IAdMediation;
}

namespace game {

class AdManager : public Singleton<AdManager> {
 public:
  static constexpr const char* kTypeName = "AdManager";
  using AdCallback = std::function<void()>;

  // Minimum seconds between two interstitials.
  float interCooldown = 180.0f;
  // When set, a rewarded request also restarts the interstitial cooldown, so a
  // player who just watched a video is not shown an interstitial straight after.
  bool resetInterTimeWithRewarded = false;
  // Seconds since the interstitial timer was last restarted; starts at 0, so no
  // interstitial is shown in the first cooldown of a run.
  float time_passed_after_inter = 0.0f;

  void Update() override;

  // OnWatched is kept for callers that pass one; interstitials grant nothing.
  void ShowInter(std::string_view placementName, AdCallback OnWatched = {});
  // OnWatched runs when the network reports the reward; OnFailed is kept with the
  // request but no outcome calls it. Both replace those of any earlier request,
  // even when no video is available.
  void ShowRewarded(std::string_view placementName, AdCallback OnWatched, AdCallback OnFailed = {});
  void LoadInter();
  // A standard-size banner at the bottom of the screen, displayed once loaded.
  void LoadBanner();

  // The reward of the latest rewarded request; empty before the first.
  const AdCallback& storedOnWatched() const { return _OnWatched; }
  const AdCallback& storedOnFailed() const { return _OnFailed; }

 private:
  engine::IAdMediation& ads();
  void LogTimer();

  AdCallback _OnWatched;
  AdCallback _OnFailed;
};

}  // namespace game
