#pragma once
// An upgrade point in the store: over a tank, the worker hiring spot or the
// customer-slot spot. Tapped (not dragged), it opens its small panel; the panel's
// buy button buys the next step for coins, or free after a rewarded ad when the
// balance does not cover it. The icon over the point shows while the step is
// affordable, the player is inside and the panel is closed.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/core/AvailableBeverages.h"
#include "game/economy/IInstoreUpgradable.h"
#include "game/economy/UpgradeManager.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

struct GameSettings;

class UpgradeInstore : public engine::Component, public IInstoreUpgradable {
 public:
  enum class UpgradeTypes { Tank = 0, WorkerPurchase = 1, CustomerSlotPurchase = 2 };

  engine::SceneObject* upgradeUI = nullptr;
  engine::SceneObject* upgradeIndicator = nullptr;
  UpgradeTypes upgradeType = UpgradeTypes::Tank;
  engine::ParticleEffect* upgradeParticleSystem = nullptr;
  const GameSettings* gameSettings = nullptr;
  engine::SceneObject* shineBox = nullptr;
  float shineScaleGrowDuration = 0.15f;
  float shineScaleDownDuration = 0.25f;
  engine::Tween shineTween;

  // The shine box's height at the top of its flash.
  static constexpr float kShineHeight = 7.0f;

  void Awake() override;
  // Every frame the pointer is over the point's collider.
  void OnPointerOver() override;

  void ActivateButton();    // the panel's buy button
  void DeactivateButton();  // the panel's close button
  void RefreshProgress(int32_t currentlevel);
  void OpenUpgradable() override;
  void CloseUpgradable() override;
  void SetIndicatorVisibility(bool visibility);
  engine::SceneObject* GetUI() const { return upgradeUI; }

  bool upgradable() const { return _upgradable; }
  // Whether a press buys the step with coins (else it is offered free through an ad),
  // as the upgrade manager rules.
  bool CanBuyWithCoins() const;
  // What this point sells, as the upgrade manager names it.
  UpgradeManager::Kind KindOf() const;
  bool indicatorVisible() const { return _indicatorVisible; }
  AvailableBeverages tankType() const { return _tankType; }

 private:
  void Buy(bool free);
  void Flash();

  UpgradeManager* _upgradeManager = nullptr;
  bool _upgradable = false;
  bool _indicatorVisible = false;
  AvailableBeverages _tankType = AvailableBeverages::Lemonade;
  engine::Vector2 _startPos;
};

}  // namespace game
