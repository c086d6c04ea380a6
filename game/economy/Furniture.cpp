/*
 * Applies a piece's bonuses when it is enabled and delivers a bought piece by crate. Awake has to
 * find the managers first, since OnEnable adds to their totals.
 */
#include "game/economy/Furniture.h"

#include "engine/core/World.h"
#include "game/economy/FurnitureManager.h"
#include "game/store/BoxTrigger.h"
#include "game/store/CustomerManager.h"
#include "game/store/OrderManager.h"

namespace game {

void Furniture::Awake() {
  _customerManager = world().FindObjectOfType<CustomerManager>();
  _orderManager = world().FindObjectOfType<OrderManager>();
}

void Furniture::OnEnable() {
  // Factors multiply: two pieces at 1.2 turn 1 into 1.44. A factor of 0 is skipped, as it would
  // wipe out the shared multiplier.
  if (_orderManager && beveragePriceMultiplier != 0.0f)
    _orderManager->beveragePriceMultiplier *= beveragePriceMultiplier;
  if (_customerManager) _customerManager->AddTipValues(tipPercentageAddition, tipValueAddition);
}

void Furniture::InitializeCrate() {
  _furnitureManager = world().FindObjectOfType<FurnitureManager>();
  // Listed while still inactive, so it cannot be bought again before unpacking.
  if (_furnitureManager) _furnitureManager->AddFurnitureToActiveFurnitureList(furnitureType);
  if (!crate) {
    world().log().LogWarning("Furniture " + sceneObject().name + ": no crate template; the piece stands at once");
    sceneObject().SetActive(true);
    return;
  }
  engine::SceneObject& box =
      world().Instantiate(*crate, transform().position(), engine::Quaternion::identity(), nullptr);
  if (auto* trigger = box.GetComponent<BoxTrigger>()) trigger->SetObjectToSpawn(&sceneObject());
}

}  // namespace game
