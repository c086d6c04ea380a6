/*
 * Holds the installed service backends and gives the ad backend its turn to raise callbacks once
 * per OnInput. Each backend pointer starts with a Null object and gets one again when null is
 * installed, so the accessors can dereference without a check. OnInput and InstallAds share
 * _inAdsPhase and _retiredAds to let a callback replace the backend that is raising it.
 */
#include "engine/services/Services.h"

#include "engine/core/World.h"
#include "engine/services/ads/NullAdMediation.h"
#include "engine/services/analytics/NullAnalytics.h"
#include "engine/services/attribution/NullInstallAttribution.h"
#include "engine/services/attribution/NullRevenueAttribution.h"

namespace engine {

Services::Services(World& world)
    : WorldSystem(world),
      _analytics(std::make_unique<NullAnalytics>()),
      _remoteConfig(world.log()),
      _ads(std::make_unique<NullAdMediation>()),
      _installAttribution(std::make_unique<NullInstallAttribution>()),
      _revenueAttribution(std::make_unique<NullRevenueAttribution>()) {}

Services::~Services() = default;

void Services::OnInput() {
  _inAdsPhase = true;
  // Held by pointer: a handler may install another backend meanwhile.
  IAdMediation* ads = _ads.get();
  ads->OnServicesPhase(_adCallbacks);
  _inAdsPhase = false;
  // Backends replaced during the phase are destroyed here, once their call has returned. A
  // replacement gets its first phase at the next OnInput.
  _retiredAds.clear();
}

void Services::InstallAnalytics(std::unique_ptr<IAnalytics> backend) {
  _analytics = backend ? std::move(backend) : std::make_unique<NullAnalytics>();
}

void Services::InstallAds(std::unique_ptr<IAdMediation> backend) {
  // Outside the phase the assignment below destroys the old backend at once, so a reference taken
  // earlier from ads() must not be used afterwards.
  if (_inAdsPhase) _retiredAds.push_back(std::move(_ads));
  _ads = backend ? std::move(backend) : std::make_unique<NullAdMediation>();
}

void Services::InstallInstallAttribution(std::unique_ptr<IInstallAttribution> backend) {
  _installAttribution = backend ? std::move(backend) : std::make_unique<NullInstallAttribution>();
}

void Services::InstallRevenueAttribution(std::unique_ptr<IRevenueAttribution> backend) {
  _revenueAttribution = backend ? std::move(backend) : std::make_unique<NullRevenueAttribution>();
}

void Services::SubscribeAnalyticsToImpressionData() {
  if (_impressionForwarding) return;
  // The handler reads _analytics on each impression, so a later InstallAnalytics needs no new
  // subscription.
  _impressionForwarding = _adCallbacks.events.onImpressionDataReadyEvent.Subscribe(
      [this](const ImpressionData& impression) { _analytics->ForwardImpressionData(impression); });
}

}  // namespace engine
