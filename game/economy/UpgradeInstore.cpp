/*
 * Opens an upgrade panel when a store point is tapped and turns its buy button into a purchase,
 * paid in coins or by a rewarded ad. Awake has to run first, since it finds the manager and the
 * tank type that KindOf, CanBuyWithCoins and Buy rely on. The icon depends on two flags kept
 * apart: whether the step is open and whether the icon may be seen. Each setter updates its own
 * flag and shows the icon only when both are true.
 */
#include "game/economy/UpgradeInstore.h"

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/tween/Tweens.h"
#include "engine/view/ParticleEffect.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/core/WhileAlive.h"
#include "game/economy/PurchaseProgress.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/UpgradeProgress.h"
#include "game/store/TankManagement.h"

namespace game {

void UpgradeInstore::Awake() {
  if (upgradeUI) upgradeUI->SetActive(false);
  _upgradeManager = world().FindObjectOfType<UpgradeManager>();
  // A tank point takes its type from the TankManagement on its parent; without one it stays at
  // Lemonade.
  if (upgradeType == UpgradeTypes::Tank) {
    const engine::Transform* parent = transform().parent();
    if (const auto* tank = parent ? parent->sceneObject().GetComponent<TankManagement>() : nullptr)
      _tankType = tank->tankType;
  }
}

void UpgradeInstore::OnPointerOver() {
  if (const auto& offTheInterface = world().system<EventManager>().IsPointerOffTheInterface;
      offTheInterface && !offTheInterface())
    return;
  const engine::PointerInput& input = world().system<engine::PointerInput>();
  // The press position is kept across frames, because the release measured against it can come in
  // a later one.
  if (input.GetMouseButtonDown(0)) _startPos = input.mousePosition();
  if (!input.GetMouseButtonUp(0)) return;
  const float threshold = gameSettings ? gameSettings->clickDragThresholdDistance : 0.0f;
  // A press that moved the threshold or more is a drag of the store view.
  if ((input.mousePosition() - _startPos).magnitude() >= threshold) return;
  if (upgradeUI) upgradeUI->SetActive(true);
  SetIndicatorVisibility(false);
}

void UpgradeInstore::ActivateButton() {
  AdManager& ads = AdManager::Instance(world());
  if (CanBuyWithCoins()) {
    // The purchase does not wait for the interstitial, if one is shown at all.
    ads.ShowInter(AdPlacements::InStoreInter);
    Buy(false);
    return;
  }
  // The ad reports back later, when this point may be gone, hence WhileAlive; nothing is bought
  // until then.
  ads.ShowRewarded(AdPlacements::TankUpgradeRewarded,
                   WhileAlive(*this, [](UpgradeInstore& point) { point.Buy(true); }));
}

// A tank's kind is its beverage number cast to Kind, so reordering either enum would make the
// point sell another tank's level.
UpgradeManager::Kind UpgradeInstore::KindOf() const {
  using Kind = UpgradeManager::Kind;
  switch (upgradeType) {
    case UpgradeTypes::CustomerSlotPurchase:
      return Kind::CustomerSlots;
    case UpgradeTypes::WorkerPurchase:
      return Kind::Workers;
    case UpgradeTypes::Tank:
      break;
  }
  // The three tank kinds stand in beverage order.
  return static_cast<Kind>(_tankType);
}

bool UpgradeInstore::CanBuyWithCoins() const {
  // Without a manager the answer falls back on the flag set by OpenUpgradable and CloseUpgradable.
  return _upgradeManager ? _upgradeManager->CanBuyWithCoins(KindOf()) : _upgradable;
}

void UpgradeInstore::Buy(bool free) {
  if (upgradeParticleSystem) upgradeParticleSystem->Play();
  Flash();
  if (_upgradeManager) _upgradeManager->BuyInStore(KindOf(), free);
}

void UpgradeInstore::Flash() {
  if (!shineBox) return;
  // A new purchase cuts off a running flash. shineTween holds the growing tween first and the
  // shrinking one after it, so the kill works in either half.
  shineTween.Kill();
  engine::Transform* box = &shineBox->transform();
  const float down = shineScaleDownDuration;
  shineTween = engine::Tweens::ScaleY(*box, kShineHeight, shineScaleGrowDuration)
                   .OnComplete(WhileAlive(*this, [box, down](UpgradeInstore& point) {
                     point.shineTween = engine::Tweens::ScaleY(*box, 0.0f, down);
                   }));
}

void UpgradeInstore::DeactivateButton() {
  if (upgradeUI) upgradeUI->SetActive(false);
  SetIndicatorVisibility(true);
}

void UpgradeInstore::RefreshProgress(int32_t currentlevel) {
  if (!upgradeUI) return;
  if (upgradeType == UpgradeTypes::Tank) {
    if (auto* progress = upgradeUI->GetComponentInChildren<UpgradeProgress>(true))
      progress->AdjustProgress(currentlevel);
  } else if (auto* stars = upgradeUI->GetComponentInChildren<PurchaseProgress>(true)) {
    stars->AdjustStars(currentlevel);
  }
}

void UpgradeInstore::SetIndicatorVisibility(bool visibility) {
  // The wish is stored even when the icon stays off, so that a later OpenUpgradable can show it.
  _indicatorVisible = visibility;
  if (!upgradeIndicator) return;
  if (!visibility)
    upgradeIndicator->SetActive(false);
  else if (_upgradable)
    upgradeIndicator->SetActive(true);
}

void UpgradeInstore::OpenUpgradable() {
  _upgradable = true;
  if (_indicatorVisible && upgradeIndicator) upgradeIndicator->SetActive(true);
}

void UpgradeInstore::CloseUpgradable() {
  _upgradable = false;
  if (_indicatorVisible && upgradeIndicator) upgradeIndicator->SetActive(false);
}

}  // namespace game
