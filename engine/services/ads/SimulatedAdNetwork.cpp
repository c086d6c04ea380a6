/*
 * Plays out ad loads and shows on a private clock. Calls change state at once and queue their
 * callbacks as timed steps; OnServicesPhase then advances the clock and runs the steps that have
 * come due. A load is decided when its step runs, so the fill in force at that moment counts, not
 * the one at the call. Interstitials and rewarded videos share _showing, which admits one ad at a
 * time. Init has to succeed before anything loads, and the world must outlive the network, whose
 * destructor may still release a pause on it.
 */
#include "engine/services/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

namespace {

const char* AdUnitName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::RewardedVideo:
      return "rewarded_video";
    case AdFormat::Banner:
      return "banner";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "unknown";
}

// Turns NaN, infinity and negatives into 0. A NaN due time would fail the comparison in
// OnServicesPhase on every frame, and an infinite one would never be reached, so the ad would stay
// on screen.
float ValidSeconds(float seconds, const char* name, DebugLog& log) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  log.LogWarning(std::string("ad mediation: setting ") + name + " must be a number of seconds >= 0; using 0");
  return 0.0f;
}

// The starting point of a steady clock is arbitrary, so the value is useful only as a difference
// between two samples, which is how AdvanceClock uses it.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

AdError Error(int32_t code, std::string description) { return AdError{code, std::move(description)}; }

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(World& world) : SimulatedAdNetwork(world, Settings{}) {}

SimulatedAdNetwork::SimulatedAdNetwork(World& world, Settings settings)
    : _world(world), _settings(std::move(settings)) {
  _settings.adLengthSeconds = ValidSeconds(_settings.adLengthSeconds, "adLengthSeconds", world.log());
  _settings.loadSeconds = ValidSeconds(_settings.loadSeconds, "loadSeconds", world.log());
  // An empty revenue is valid and means undisclosed; only a present value that is negative, NaN or
  // infinite is dropped.
  if (_settings.revenuePerImpression &&
      !(std::isfinite(*_settings.revenuePerImpression) && *_settings.revenuePerImpression >= 0.0)) {
    world.log().LogWarning("ad mediation: setting revenuePerImpression must be >= 0; impressions carry no revenue");
    _settings.revenuePerImpression.reset();
  }
  if (!_settings.realClock) _settings.realClock = SteadySeconds;
}

// The pause is held in the world, not here, so it would outlast a network destroyed in the middle
// of an ad.
SimulatedAdNetwork::~SimulatedAdNetwork() { ResumeGameTime(); }

// --- Start-up and pause --------------------------------------------------------------

void SimulatedAdNetwork::Init(std::string_view appKey) {
  if (_initialized) {
    _world.log().LogWarning("ad mediation: Init called again; the first start-up stands");
    return;
  }
  if (appKey.empty()) {
    _world.log().LogError("ad mediation: Init without an application key; ads stay off");
    return;
  }
  _initialized = true;
  // Queued ahead of the first rewarded load, so with loadSeconds at 0 both are due together and
  // the lower sequence still puts this event first.
  QueueNow([](AdCallbacks& c) { c.events.onSdkInitializationCompletedEvent.Raise(); });
  StartRewardedLoad();
}

// Also applies to an ad already on screen: game time stops or resumes at once instead of at the
// next show.
void SimulatedAdNetwork::SetPauseGame(bool pause) {
  _pauseGame = pause;
  if (!_showing) return;
  if (pause)
    PauseGameTime();
  else
    ResumeGameTime();
}

void SimulatedAdNetwork::OnApplicationPause(bool paused) {
  _applicationPaused = paused;
  // The time spent in the background does not count towards an ad on the wall clock.
  _lastRealSample.reset();
}

void SimulatedAdNetwork::SetFill(AdFill fill) {
  _settings.fill = fill;
  const bool showingRewarded = _showing && _showing->format == AdFormat::RewardedVideo;
  // A load that found no fill ends in Idle and is not retried by itself, so ads becoming available
  // restarts it here. While a rewarded video is showing the state is Idle too, but its closing
  // step starts the next load, and starting one here would make two.
  if (fill == AdFill::Available && _initialized && _rewarded == LoadState::Idle && !showingRewarded)
    StartRewardedLoad();
}

// Only the source of the clock changes. _clock keeps its value, so due times already queued stay
// valid, and dropping the sample keeps the time before the switch from being added in one jump.
void SimulatedAdNetwork::SetClock(AdClock clock) {
  _clockKind = clock;
  _lastRealSample.reset();
}

// --- Interstitial ----------------------------------------------------------------------

void SimulatedAdNetwork::LoadInterstitial() {
  if (!_initialized) {
    const AdError e = Error(AdError::NotInitialized, "Init has not been called");
    QueueNow([e](AdCallbacks& c) {
      c.events.onInterstitialAdLoadFailedEvent.Raise(e);
      c.interstitial.onAdLoadFailedEvent.Raise(e);
    });
    return;
  }
  // A call while loading or ready is ignored without a callback. Showing sets the state back to
  // Idle, so the next interstitial can load behind the one on screen.
  if (_interstitial != LoadState::Idle) return;  // one interstitial at a time
  _interstitial = LoadState::Loading;
  Queue(_clock + _settings.loadSeconds, [this](AdCallbacks& c) {
    if (_settings.fill == AdFill::Available) {
      _interstitial = LoadState::Ready;
      const AdInfo info = MakeAdInfo(AdFormat::Interstitial);
      c.events.onInterstitialAdReadyEvent.Raise();
      c.interstitial.onAdReadyEvent.Raise(info);
    } else {
      _interstitial = LoadState::Idle;
      const AdError e = Error(AdError::NoFill, "No ads to show");
      c.events.onInterstitialAdLoadFailedEvent.Raise(e);
      c.interstitial.onAdLoadFailedEvent.Raise(e);
    }
  });
}

void SimulatedAdNetwork::ShowInterstitial(std::string_view placementName) {
  std::string placement = placementName.empty() ? "DefaultInterstitial" : std::string(placementName);
  std::optional<AdError> refusal = ShowRefusal();
  if (!refusal && _interstitial != LoadState::Ready)
    refusal = Error(AdError::NotReady, "No interstitial is ready for " + placement);
  // A refusal leaves the load state alone: an interstitial that is ready while a rewarded video is
  // on screen stays ready for a later call.
  if (refusal) {
    const AdError e = *refusal;
    QueueNow([e](AdCallbacks& c) {
      c.events.onInterstitialAdShowFailedEvent.Raise(e);
      c.interstitial.onAdShowFailedEvent.Raise(e, AdInfo{});
    });
    return;
  }
  _interstitial = LoadState::Idle;
  // One info serves the opened, impression and closed callbacks, so they carry the same auctionId.
  const AdInfo info = MakeAdInfo(AdFormat::Interstitial);
  const ImpressionData impression = MakeImpression(info, placement);
  // Has to precede the closing step below, which reads endsAt from _showing. The ad is on screen
  // from here on, although the opened callbacks wait for the services phase.
  BeginShowing(AdFormat::Interstitial, placement, info);
  QueueNow([info, impression](AdCallbacks& c) {
    c.events.onInterstitialAdOpenedEvent.Raise();
    c.interstitial.onAdOpenedEvent.Raise(info);
    c.events.onInterstitialAdShowSucceededEvent.Raise();
    c.interstitial.onAdShowSucceededEvent.Raise(info);
    c.events.onImpressionSuccessEvent.Raise(impression);
    c.events.onImpressionDataReadyEvent.Raise(impression);
  });
  Queue(_showing->endsAt, [this, info](AdCallbacks& c) {
    // Ends the ad before raising, so a handler finds the screen free and game time released, and
    // may show another ad straight away.
    EndShowing();
    c.events.onInterstitialAdClosedEvent.Raise();
    c.interstitial.onAdClosedEvent.Raise(info);
  });
}

// --- Rewarded video ----------------------------------------------------------------------

void SimulatedAdNetwork::LoadRewardedVideo() {
  if (!_initialized) {
    _world.log().LogWarning("ad mediation: LoadRewardedVideo before Init; nothing loads");
    return;
  }
  const bool showingRewarded = _showing && _showing->format == AdFormat::RewardedVideo;
  if (_rewarded == LoadState::Idle && !showingRewarded) StartRewardedLoad();
}

// Callers make sure no load is running or ready. The state becomes Loading at once, which is what
// stops a second call from queueing another load.
void SimulatedAdNetwork::StartRewardedLoad() {
  _rewarded = LoadState::Loading;
  Queue(_clock + _settings.loadSeconds, [this](AdCallbacks& c) {
    const bool filled = _settings.fill == AdFill::Available;
    _rewarded = filled ? LoadState::Ready : LoadState::Idle;
    ReportRewardedAvailability(c, filled, filled ? MakeAdInfo(AdFormat::RewardedVideo) : AdInfo{});
  });
}

// _rewardedReported starts empty and an empty optional equals neither true nor false, so the first
// result is raised even when it is false. A second failed load in a row then raises nothing.
void SimulatedAdNetwork::ReportRewardedAvailability(AdCallbacks& c, bool available, const AdInfo& info) {
  // Both sets report changes only, as a real mediation does.
  if (_rewardedReported == available) return;
  _rewardedReported = available;
  c.events.onRewardedVideoAvailabilityChangedEvent.Raise(available);
  if (available)
    c.rewardedVideo.onAdAvailableEvent.Raise(info);
  else
    c.rewardedVideo.onAdUnavailableEvent.Raise();
}

void SimulatedAdNetwork::ShowRewardedVideo(std::string_view placementName) {
  std::string placement = placementName.empty() ? "DefaultRewardedVideo" : std::string(placementName);
  std::optional<AdError> refusal = ShowRefusal();
  if (!refusal && _rewarded != LoadState::Ready)
    refusal = Error(AdError::NotReady, "No rewarded video is available for " + placement);
  if (refusal) {
    const AdError e = *refusal;
    QueueNow([e](AdCallbacks& c) {
      c.events.onRewardedVideoAdShowFailedEvent.Raise(e);
      c.rewardedVideo.onAdShowFailedEvent.Raise(e, AdInfo{});
    });
    return;
  }
  _rewarded = LoadState::Idle;
  const AdInfo info = MakeAdInfo(AdFormat::RewardedVideo);
  const ImpressionData impression = MakeImpression(info, placement);
  // The reward is fixed at the moment of the show and handed over by the closing step.
  const AdPlacement reward{placement, _settings.rewardName, _settings.rewardAmount};
  BeginShowing(AdFormat::RewardedVideo, placement, info);
  QueueNow([this, info, impression](AdCallbacks& c) {
    c.events.onRewardedVideoAdOpenedEvent.Raise();
    c.rewardedVideo.onAdOpenedEvent.Raise(info);
    c.events.onRewardedVideoAdStartedEvent.Raise();
    // The video has been used up, so availability turns false here and the next successful load
    // counts as a change again.
    ReportRewardedAvailability(c, false, info);
    c.events.onImpressionSuccessEvent.Raise(impression);
    c.events.onImpressionDataReadyEvent.Raise(impression);
  });
  Queue(_showing->endsAt, [this, info, reward](AdCallbacks& c) {
    EndShowing();
    // The next video starts loading once this one is watched, as the mediation does on its own.
    StartRewardedLoad();
    c.events.onRewardedVideoAdEndedEvent.Raise();
    c.events.onRewardedVideoAdRewardedEvent.Raise(reward);
    c.rewardedVideo.onAdRewardedEvent.Raise(reward, info);
    c.events.onRewardedVideoAdClosedEvent.Raise();
    c.rewardedVideo.onAdClosedEvent.Raise(info);
  });
}

// --- Banner ------------------------------------------------------------------------------

void SimulatedAdNetwork::LoadBanner(BannerSize size, BannerPosition position) {
  if (!_initialized) {
    const AdError e = Error(AdError::NotInitialized, "Init has not been called");
    QueueNow([e](AdCallbacks& c) {
      c.events.onBannerAdLoadFailedEvent.Raise(e);
      c.banner.onAdLoadFailedEvent.Raise(e);
    });
    return;
  }
  _bannerSize = size;
  _bannerPosition = position;
  _bannerDisplayed = true;  // a loaded banner shows unless hidden
  _banner = LoadState::Loading;
  // Each load remembers its own number. Two quick calls take 1 and 2; when the first step runs it
  // sees 1 against 2 and returns without a callback, so only the latest load reports.
  const uint64_t generation = ++_bannerGeneration;
  Queue(_clock + _settings.loadSeconds, [this, generation](AdCallbacks& c) {
    if (generation != _bannerGeneration) return;  // destroyed or reloaded meanwhile
    if (_settings.fill == AdFill::Available) {
      _banner = LoadState::Ready;
      // Kept so that later clicks report the same auction as the load.
      _bannerInfo = MakeAdInfo(AdFormat::Banner);
      const ImpressionData impression = MakeImpression(_bannerInfo, "DefaultBanner");
      c.events.onBannerAdLoadedEvent.Raise();
      c.banner.onAdLoadedEvent.Raise(_bannerInfo);
      c.events.onImpressionSuccessEvent.Raise(impression);
      c.events.onImpressionDataReadyEvent.Raise(impression);
    } else {
      _banner = LoadState::Idle;
      const AdError e = Error(AdError::NoFill, "No banner to show");
      c.events.onBannerAdLoadFailedEvent.Raise(e);
      c.banner.onAdLoadFailedEvent.Raise(e);
    }
  });
}

// Raises no callback. Raising the generation also cancels a load still in the queue, which would
// otherwise bring the banner back.
void SimulatedAdNetwork::DestroyBanner() {
  _banner = LoadState::Idle;
  _bannerDisplayed = false;
  ++_bannerGeneration;
}

BannerView SimulatedAdNetwork::banner() const {
  const bool loaded = _banner == LoadState::Ready;
  // HideBanner during a load only clears the flag, so the banner then arrives loaded but not
  // visible.
  return BannerView{loaded, loaded && _bannerDisplayed, _bannerSize, _bannerPosition};
}

// --- Front end ---------------------------------------------------------------------------

std::optional<AdOnScreen> SimulatedAdNetwork::adOnScreen() const {
  if (!_showing) return std::nullopt;
  // The clock can pass endsAt before the closing step has run within the same phase, and the clamp
  // keeps the countdown from going negative.
  const double left = std::max(0.0, _showing->endsAt - _clock);
  return AdOnScreen{_showing->format, _showing->placement, static_cast<float>(left),
                    static_cast<float>(_showing->endsAt - _showing->startedAt)};
}

void SimulatedAdNetwork::ClickAd() {
  if (!_showing) return;
  // Copied because the ad may be gone when the click is raised. A click at 4.9 on an ad ending at
  // 5.0 still comes before the close if the next frame lands on 5.1, since it is due earlier.
  const AdInfo info = _showing->info;
  if (_showing->format == AdFormat::RewardedVideo) {
    const AdPlacement placement{_showing->placement, _settings.rewardName, _settings.rewardAmount};
    QueueNow([info, placement](AdCallbacks& c) {
      c.events.onRewardedVideoAdClickedEvent.Raise(placement);
      c.rewardedVideo.onAdClickedEvent.Raise(placement, info);
    });
  } else {
    QueueNow([info](AdCallbacks& c) {
      c.events.onInterstitialAdClickedEvent.Raise();
      c.interstitial.onAdClickedEvent.Raise(info);
    });
  }
}

void SimulatedAdNetwork::ClickBanner() {
  if (!banner().visible) return;
  const AdInfo info = _bannerInfo;
  QueueNow([info](AdCallbacks& c) {
    c.events.onBannerAdClickedEvent.Raise();
    c.banner.onAdClickedEvent.Raise(info);
  });
}

// --- Services phase ----------------------------------------------------------------------

void SimulatedAdNetwork::AdvanceClock() {
  // Freezes the ad clock for both kinds of time. Steps already due still go out if the phase runs.
  if (_applicationPaused) return;
  if (_clockKind == AdClock::GameTime) {
    // Unscaled, so an ad that pauses the game still plays out.
    _clock += static_cast<double>(_world.time().unscaledDeltaTime());
    return;
  }
  const double now = _settings.realClock();
  // The first sample after a reset only sets the base. Samples of 10.0 and then 10.25 add 0.25,
  // and a clock that steps back adds nothing.
  if (_lastRealSample) _clock += std::max(0.0, now - *_lastRealSample);
  _lastRealSample = now;
}

void SimulatedAdNetwork::OnServicesPhase(AdCallbacks& callbacks) {
  AdvanceClock();
  // Take out what is due first: steps queued while these run wait for the next frame,
  // so a handler that loads or shows again never loops within one phase.
  constexpr double kEpsilon = 1e-9;
  std::vector<Step> due;
  for (auto it = _queue.begin(); it != _queue.end();) {
    if (it->due <= _clock + kEpsilon) {
      due.push_back(std::move(*it));
      it = _queue.erase(it);
    } else {
      ++it;
    }
  }
  // One long frame can make several steps due. They run by due time, and equal times run in
  // queueing order, which keeps opened before closed even for an ad of length 0.
  std::sort(due.begin(), due.end(),
            [](const Step& a, const Step& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
  for (Step& step : due) step.run(callbacks);
}

// --- Helpers -----------------------------------------------------------------------------

void SimulatedAdNetwork::Queue(double due, std::function<void(AdCallbacks&)> run) {
  _queue.push_back(Step{due, _nextSequence++, std::move(run)});
}

std::optional<AdError> SimulatedAdNetwork::ShowRefusal() const {
  if (!_initialized) return Error(AdError::NotInitialized, "Init has not been called");
  if (_showing) return Error(AdError::AlreadyShowing, "An ad is already on screen");
  return std::nullopt;
}

// Every call takes a new auction number, so callbacks about the same ad must share one result.
AdInfo SimulatedAdNetwork::MakeAdInfo(AdFormat format) {
  AdInfo info;
  info.auctionId = "sim-auction-" + std::to_string(_nextAuction++);
  info.adUnit = AdUnitName(format);
  info.adNetwork = _settings.adNetwork;
  info.instanceName = "Simulated";
  info.instanceId = "0";
  info.country = _settings.country;
  // AdInfo cannot express a missing revenue, so it reads 0 with precision UNDISCLOSED, while
  // MakeImpression passes on the empty optional.
  info.revenue = _settings.revenuePerImpression.value_or(0.0);
  info.precision = _settings.revenuePerImpression ? "ESTIMATED" : "UNDISCLOSED";
  return info;
}

ImpressionData SimulatedAdNetwork::MakeImpression(const AdInfo& info, const std::string& placement) const {
  ImpressionData d;
  d.auctionId = info.auctionId;
  d.adUnit = info.adUnit;
  d.adNetwork = info.adNetwork;
  d.instanceName = info.instanceName;
  d.country = info.country;
  d.placement = placement;
  d.revenue = _settings.revenuePerImpression;
  d.precision = info.precision;
  return d;
}

void SimulatedAdNetwork::BeginShowing(AdFormat format, std::string placement, const AdInfo& info) {
  _showing = Showing{format, std::move(placement), _clock, _clock + _settings.adLengthSeconds, info};
  if (_pauseGame) PauseGameTime();
}

void SimulatedAdNetwork::EndShowing() {
  _showing.reset();
  ResumeGameTime();
}

// The flag pairs each hold with one release, so repeated calls do not stack holds or release one
// this network does not have.
void SimulatedAdNetwork::PauseGameTime() {
  if (_holdingPause) return;
  _holdingPause = true;
  _world.time().HoldPause();
}

void SimulatedAdNetwork::ResumeGameTime() {
  if (!_holdingPause) return;
  _holdingPause = false;
  _world.time().ReleasePause();
}

}  // namespace engine
