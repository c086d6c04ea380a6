#pragma once
// The outside services of one World, handed to the game through
// world.system<Services>(): analytics, remote configuration, ad mediation and the
// two attribution services. Each is a do-nothing default until a backend is
// installed, so code and tests that need none run without them. The ad callbacks
// live here, so subscriptions outlast a change of ad backend, and are raised in this
// system's services phase (after the fixed steps, before Update), never inside a
// call the game makes. Typical wiring at start-up:
//   auto& services = world.system<Services>();
//   services.InstallAnalytics(std::make_unique<LocalAnalytics>(world, dataDir));
//   services.remoteConfig().Load(remoteConfigPath);
//   if (keys.adAppKey()) services.InstallAds(std::make_unique<SimulatedAdNetwork>(world, settings));

#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/services/ServiceCallback.h"
#include "engine/services/ads/AdCallbacks.h"
#include "engine/services/ads/IAdMediation.h"
#include "engine/services/analytics/IAnalytics.h"
#include "engine/services/analytics/RemoteConfig.h"
#include "engine/services/attribution/IInstallAttribution.h"
#include "engine/services/attribution/IRevenueAttribution.h"

namespace engine {

class Services final : public WorldSystem {
 public:
  explicit Services(World& world);
  ~Services() override;

  int order() const override { return SystemOrder::Services; }
  void OnInput() override;

  IAnalytics& analytics() { return *_analytics; }
  RemoteConfig& remoteConfig() { return _remoteConfig; }
  IAdMediation& ads() { return *_ads; }
  AdCallbacks& adCallbacks() { return _adCallbacks; }
  IInstallAttribution& installAttribution() { return *_installAttribution; }
  IRevenueAttribution& revenueAttribution() { return *_revenueAttribution; }

  // Installing nothing puts the do-nothing default back.
  void InstallAnalytics(std::unique_ptr<IAnalytics> backend);
  void InstallAds(std::unique_ptr<IAdMediation> backend);
  void InstallInstallAttribution(std::unique_ptr<IInstallAttribution> backend);
  void InstallRevenueAttribution(std::unique_ptr<IRevenueAttribution> backend);

  // Forwards every impression the ad mediation reports to the analytics backend
  // installed at that moment. Subscribes once however often it is called.
  void SubscribeAnalyticsToImpressionData();

 private:
  std::unique_ptr<IAnalytics> _analytics;
  RemoteConfig _remoteConfig;
  std::unique_ptr<IAdMediation> _ads;
  std::unique_ptr<IInstallAttribution> _installAttribution;
  std::unique_ptr<IRevenueAttribution> _revenueAttribution;
  AdCallbacks _adCallbacks;
  ServiceSubscription _impressionForwarding;
  // A handler may replace the ad backend while that backend is raising callbacks;
  // the old one is kept until its phase is over.
  bool _inAdsPhase = false;
  std::vector<std::unique_ptr<IAdMediation>> _retiredAds;
};

}  // namespace engine
