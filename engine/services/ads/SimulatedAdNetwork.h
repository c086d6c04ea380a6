#pragma once
// The local ad mediation: a simulated network whose fill and ad length are
// settings. Loads complete after loadSeconds; a full-screen ad opens at once and
// closes after its length on the ad clock (the frame time unless the front end
// asks for the wall clock), raising the callbacks of both sets in a fixed order:
//   interstitial: opened, show succeeded, impression ... closed
//   rewarded:     opened, started, unavailable, impression ... ended, rewarded, closed
// With no fill, loads fail and shows fail through the load-failed and show-failed
// callbacks. Every callback waits in a queue for the services phase.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ads/IAdMediation.h"

namespace engine {

class World;

// Whether the simulated network has ads to give.
enum class AdFill { Available, None };

class SimulatedAdNetwork final : public IAdMediation {
 public:
  struct Settings {
    AdFill fill = AdFill::Available;
    float adLengthSeconds = 5.0f;
    float loadSeconds = 0.5f;
    // Revenue of each impression in USD; none when the network discloses nothing.
    std::optional<double> revenuePerImpression = 0.0025;
    std::string country = "US";
    std::string adNetwork = "simulated_network";
    std::string rewardName = "Reward";
    int32_t rewardAmount = 1;
    // Seconds on the wall clock, read when the clock is AdClock::RealTime; a steady
    // clock when empty (tests hand in their own).
    std::function<double()> realClock;
  };

  explicit SimulatedAdNetwork(World& world);
  SimulatedAdNetwork(World& world, Settings settings);
  ~SimulatedAdNetwork() override;

  std::string PluginVersion() const override { return "simulated-1.0"; }
  std::string sdkName() const override { return "simulated"; }

  void SetConsent(bool consent) override { _consent = consent; }
  void SetPauseGame(bool pause) override;
  void Init(std::string_view appKey) override;
  bool isInitialized() const override { return _initialized; }
  void OnApplicationPause(bool paused) override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return _interstitial == LoadState::Ready; }
  void ShowInterstitial(std::string_view placement) override;

  void LoadRewardedVideo() override;
  bool IsRewardedVideoAvailable() const override { return _rewarded == LoadState::Ready; }
  void ShowRewardedVideo(std::string_view placement) override;

  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DisplayBanner() override { _bannerDisplayed = true; }
  void HideBanner() override { _bannerDisplayed = false; }
  void DestroyBanner() override;

  std::optional<AdOnScreen> adOnScreen() const override;
  BannerView banner() const override;
  void SetClock(AdClock clock) override;
  void ClickAd() override;
  void ClickBanner() override;

  void OnServicesPhase(AdCallbacks& callbacks) override;

  // --- Settings and state a test or front end may read -------------------------
  void SetFill(AdFill fill);
  AdFill fill() const { return _settings.fill; }
  const Settings& settings() const { return _settings; }
  std::optional<bool> consent() const { return _consent; }
  bool pausesGame() const { return _pauseGame; }
  bool applicationPaused() const { return _applicationPaused; }
  AdClock clock() const { return _clockKind; }
  // Seconds on the ad clock since this network was made.
  double clockSeconds() const { return _clock; }
  size_t pendingCallbacks() const { return _queue.size(); }

 private:
  enum class LoadState { Idle, Loading, Ready };
  struct Step {
    double due;
    uint64_t sequence;
    std::function<void(AdCallbacks&)> run;
  };
  struct Showing {
    AdFormat format;
    std::string placement;
    double startedAt;
    double endsAt;
    AdInfo info;
  };

  void Queue(double due, std::function<void(AdCallbacks&)> run);
  void QueueNow(std::function<void(AdCallbacks&)> run) { Queue(_clock, std::move(run)); }
  void AdvanceClock();
  AdInfo MakeAdInfo(AdFormat format);
  ImpressionData MakeImpression(const AdInfo& info, const std::string& placement) const;
  void StartRewardedLoad();
  void ReportRewardedAvailability(AdCallbacks& callbacks, bool available, const AdInfo& info);
  void BeginShowing(AdFormat format, std::string placement, const AdInfo& info);
  void EndShowing();
  void PauseGameTime();
  void ResumeGameTime();
  std::optional<AdError> ShowRefusal() const;

  World& _world;
  Settings _settings;
  bool _initialized = false;
  std::optional<bool> _consent;
  bool _pauseGame = false;
  bool _applicationPaused = false;

  AdClock _clockKind = AdClock::GameTime;
  double _clock = 0.0;
  std::optional<double> _lastRealSample;

  LoadState _interstitial = LoadState::Idle;
  LoadState _rewarded = LoadState::Idle;
  std::optional<bool> _rewardedReported;  // the availability last raised
  LoadState _banner = LoadState::Idle;
  uint64_t _bannerGeneration = 0;  // a destroy or a new load makes older loads stale
  bool _bannerDisplayed = false;
  BannerSize _bannerSize = BannerSize::Banner;
  BannerPosition _bannerPosition = BannerPosition::Bottom;
  AdInfo _bannerInfo;

  std::optional<Showing> _showing;
  bool _holdingPause = false;  // game time is held while an ad is on screen

  std::vector<Step> _queue;
  uint64_t _nextSequence = 1;
  uint64_t _nextAuction = 1;
};

}  // namespace engine
