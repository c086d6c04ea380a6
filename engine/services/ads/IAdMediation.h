#pragma once
// What the game asks of the ad mediation: start-up, consent and pause handling,
// interstitials, rewarded videos and the banner. Outcomes arrive later through
// AdCallbacks, which the backend raises only when the Services system hands them
// over in the services phase (never inside a call made here). A front end reads
// the ad on screen to draw it. NullAdMediation is the do-nothing default,
// SimulatedAdNetwork the local backend.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ads/AdCallbacks.h"

namespace engine {

enum class AdFormat { Interstitial, RewardedVideo, Banner };
enum class BannerPosition { Top, Bottom };
enum class BannerSize { Banner, Large, Rectangle, Smart };
// What an ad's countdown follows: the world's frame time (deterministic, and still
// running while the game is paused for the ad), or the wall clock for a window
// whose frames may stall.
enum class AdClock { GameTime, RealTime };

// A full-screen ad as a front end draws it.
struct AdOnScreen {
  AdFormat format = AdFormat::Interstitial;
  std::string placement;
  float secondsLeft = 0.0f;
  float lengthSeconds = 0.0f;
};

struct BannerView {
  bool loaded = false;
  bool visible = false;  // loaded and asked to display
  BannerSize size = BannerSize::Banner;
  BannerPosition position = BannerPosition::Bottom;
};

class IAdMediation {
 public:
  IAdMediation() = default;
  virtual ~IAdMediation() = default;
  IAdMediation(const IAdMediation&) = delete;
  IAdMediation& operator=(const IAdMediation&) = delete;

  virtual std::string PluginVersion() const = 0;
  // The fixed label analytics ad events carry for this mediation.
  virtual std::string sdkName() const = 0;

  virtual void SetConsent(bool consent) = 0;
  // Stops game time (time scale 0) while a full-screen ad is on screen.
  virtual void SetPauseGame(bool pause) = 0;
  virtual void Init(std::string_view appKey) = 0;
  virtual bool isInitialized() const = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(std::string_view placement) = 0;

  // Rewarded videos also load on their own after start-up and after each show.
  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(std::string_view placement) = 0;

  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  // --- For a front end ---------------------------------------------------------
  virtual std::optional<AdOnScreen> adOnScreen() const = 0;
  bool isAdShowing() const { return adOnScreen().has_value(); }
  virtual BannerView banner() const = 0;
  virtual void SetClock(AdClock clock) = 0;
  // The player tapped the ad on screen or the banner.
  virtual void ClickAd() = 0;
  virtual void ClickBanner() = 0;

  // --- For the Services system -------------------------------------------------
  // Runs once a frame in the services phase: advances the ad clock and raises every
  // callback that has come due, in the order they were queued.
  virtual void OnServicesPhase(AdCallbacks& callbacks) = 0;
};

}  // namespace engine
