#include "content/scenes/BootScene.h"

#include "content/GameContent.h"
#include "content/parts/SceneBasics.h"
#include "engine/core/World.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdMediationListener.h"
#include "game/ads/ZelvorSDKInitializer.h"
#include "game/analytics/AnalyticsManager.h"

namespace content {

void BuildBootScene(engine::World& world, const GameContent& content) {
  AddMainCamera(world);
  world.Instantiate(content.bootTemplate());

  // The managers wake before the start-up object, so it finds them rather than
  // making bare ones; all three survive every scene load.
  auto& ads = world.CreateObject(game::AdManager::kTypeName).AddComponent<game::AdManager>();
  // A player who has just watched a video is not shown an interstitial straight after.
  ads.resetInterTimeWithRewarded = true;
  world.CreateObject(game::AnalyticsManager::kTypeName).AddComponent<game::AnalyticsManager>();

  engine::SceneObject& sdk = world.CreateObject("ZelvorSDK");
  auto& listener = sdk.AddComponent<game::AdMediationListener>();
  sdk.AddComponent<game::ZelvorSDKInitializer>().adMediationListener = &listener;
}

void BuildLoadingScene(engine::World& world) { AddMainCamera(world); }

}  // namespace content
