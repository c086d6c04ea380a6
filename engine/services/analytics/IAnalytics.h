#pragma once
// What the game sends to the analytics service: progression, design and ad
// events, and the ad mediation's impression data. Fire and forget: delivery is the
// backend's concern. NullAnalytics is the do-nothing default, LocalAnalytics the
// local backend. The remote configuration is its own class (RemoteConfig).

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ads/ImpressionData.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

std::string_view ToString(ProgressionStatus status);
std::string_view ToString(AdAction action);
std::string_view ToString(AdType type);

class IAnalytics {
 public:
  IAnalytics() = default;
  virtual ~IAnalytics() = default;
  IAnalytics(const IAnalytics&) = delete;
  IAnalytics& operator=(const IAnalytics&) = delete;

  virtual void Initialize() = 0;
  // One to three progression names, from the broadest ("level") down; a later name
  // without the ones before it is refused.
  virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                   std::string_view progression02 = {}, std::string_view progression03 = {}) = 0;
  virtual void AddDesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt) = 0;
  virtual void AddAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) = 0;
  virtual void ForwardImpressionData(const ImpressionData& impression) = 0;
};

}  // namespace engine
