#pragma once
// An ad mediation that never has an ad and never calls back: the default until a
// backend is installed, and what runs when the ad key is missing.

#include "engine/services/ads/IAdMediation.h"

namespace engine {

class NullAdMediation final : public IAdMediation {
 public:
  std::string PluginVersion() const override { return "none"; }
  std::string sdkName() const override { return "none"; }
  void SetConsent(bool) override {}
  void SetPauseGame(bool) override {}
  void Init(std::string_view) override {}
  bool isInitialized() const override { return false; }
  void OnApplicationPause(bool) override {}
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(std::string_view) override {}
  void LoadRewardedVideo() override {}
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowRewardedVideo(std::string_view) override {}
  void LoadBanner(BannerSize, BannerPosition) override {}
  void DisplayBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  std::optional<AdOnScreen> adOnScreen() const override { return std::nullopt; }
  BannerView banner() const override { return {}; }
  void SetClock(AdClock) override {}
  void ClickAd() override {}
  void ClickBanner() override {}
  void OnServicesPhase(AdCallbacks&) override {}
};

}  // namespace engine
