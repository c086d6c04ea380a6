#pragma once
// Connects the game to the ad mediation: starts it with the application key, logs
// every callback of both of its callback sets, and acts on the few that matter:
// loads the first interstitial and the banner once the network is ready, grants
// AdManager's stored reward when a video is earned, loads the next interstitial
// when one closes, forwards the application's pause state, and reports each paid
// impression's revenue to the revenue attribution.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
struct AdCallbacks;
struct ImpressionData;
}  // namespace engine

namespace game {

class AdManager;

class AdMediationListener : public engine::Component {
 public:
  // Every line starts with this; the impression lines use kImpressionLogPrefix.
  static constexpr std::string_view kLogPrefix = "Juice-script: ";
  static constexpr std::string_view kImpressionLogPrefix = "Juice - script: ";
  // Impressions that earned less than this are not worth an attribution event.
  static constexpr double kMinimumReportedRevenue = 0.00001;
  static constexpr std::string_view kRevenueEventName = "af_purchase";

  ~AdMediationListener() override;

  // Consent, then start-up with the key; without a key the mediation stays off.
  void Initialize(const std::optional<std::string>& appKey);

  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool isPaused) override;

  // "1.23457": revenue as the attribution service expects it, five decimals.
  static std::string RevenueText(double revenue);

 private:
  void Subscribe();
  void SubscribeEvents(engine::AdCallbacks& c);
  void SubscribeRewardedVideo(engine::AdCallbacks& c);
  void SubscribeInterstitial(engine::AdCallbacks& c);
  void SubscribeBanner(engine::AdCallbacks& c);
  void Unsubscribe();
  template <class... Args, class Handler>
  void On(engine::Signal<Args...>& callback, Handler handler);

  void Log(const std::string& line);
  void LogImpression(std::string_view eventName, const engine::ImpressionData& impression);
  void SendRevenue(const engine::ImpressionData& impression);
  AdManager& adManager();

  // Undo steps of the subscriptions: callbacks outlive this component, and a
  // handler must never run on a destroyed listener.
  std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace game
