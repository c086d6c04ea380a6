#pragma once
// A decorative piece of the store. It stands inactive until owned; while it
// stands, every beverage sells for its price factor more and the customer
// manager's tip totals carry its additions. Bought, it arrives in a crate at its
// place, and tapping the crate unpacks it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/core/FurnitureType.h"

namespace game {

class CustomerManager;
class FurnitureManager;
class OrderManager;

class Furniture : public engine::Component {
 public:
  // The factor every piece carries from the session's start on.
  static constexpr float kPriceMultiplier = 1.2f;

  const engine::Template* crate = nullptr;
  int32_t cost = 0;
  float beveragePriceMultiplier = kPriceMultiplier;
  FurnitureType furnitureType = FurnitureType::Blackboard;
  int32_t tipPercentageAddition = 0;
  int32_t tipValueAddition = 0;

  void Awake() override;
  // The piece's effect, each time it comes to stand.
  void OnEnable() override;

  // Counts the piece as owned and sends its crate to its place.
  void InitializeCrate();
  FurnitureType GetFurnitureType() const { return furnitureType; }
  int32_t GetCost() const { return cost; }
  void SetBeveragePriceMultiplier(float multiplier) { beveragePriceMultiplier = multiplier; }

 private:
  CustomerManager* _customerManager = nullptr;
  OrderManager* _orderManager = nullptr;
  FurnitureManager* _furnitureManager = nullptr;
};

}  // namespace game
