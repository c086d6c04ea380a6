#pragma once
// Analytics that sends nothing: the default until a backend is installed.

#include "engine/services/analytics/IAnalytics.h"

namespace engine {

class NullAnalytics final : public IAnalytics {
 public:
  void Initialize() override {}
  void AddProgressionEvent(ProgressionStatus, std::string_view, std::string_view, std::string_view) override {}
  void AddDesignEvent(std::string_view, std::optional<float>) override {}
  void AddAdEvent(AdAction, AdType, std::string_view, std::string_view) override {}
  void ForwardImpressionData(const ImpressionData&) override {}
};

}  // namespace engine
