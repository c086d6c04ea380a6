#pragma once
// What the upgrade rows show, kind by kind: the level (or count), the cost of the
// next step, whether the balance covers it, whether the kind is at its last level,
// and for the tanks the preparation time and the price charged per cup.

#include <cstdint>

namespace game {

struct UpgradeRowValues {
  int32_t level = 0;
  int32_t cost = 0;
  bool affordable = false;
  bool last = false;
  float prepTime = 0.0f;      // tanks only
  float chargedPrice = 0.0f;  // tanks only
};

struct UpgradeDisplayValues {
  UpgradeRowValues strawberry;
  UpgradeRowValues lemonade;
  UpgradeRowValues orange;
  UpgradeRowValues customerSlots;
  UpgradeRowValues workers;
  UpgradeRowValues speed;
  UpgradeRowValues stack;
};

}  // namespace game
