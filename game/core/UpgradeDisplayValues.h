#pragma once
// What the upgrade rows show, kind by kind: the level (or count), the cost of the
// next step, whether the balance covers it, whether the kind is at its last level,
// for the tanks the preparation time and the price charged per cup, and for the
// player rows what the step brings.

#include <cstdint>

namespace game {

struct UpgradeRowValues {
  int32_t level = 0;
  int32_t cost = 0;
  bool affordable = false;
  bool last = false;
  float prepTime = 0.0f;      // tanks only
  float chargedPrice = 0.0f;  // tanks only
  // Speed and stack only: the walking speed or the stack size now and after the next step.
  float effect = 0.0f;
  float nextEffect = 0.0f;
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
