/*
 * Turns upgrade levels into table rows; each lookup is clamped, so an out-of-range level lands on
 * the nearest end row.
 */
#include "game/core/UpgradeLevels.h"

#include <algorithm>

namespace game {

int32_t ClampToTable(int32_t level, size_t rows) {
  // For 5 rows, level 7 gives 4; for 0 rows the max keeps std::clamp's upper bound from dropping
  // below 0.
  return std::clamp(level, 0, std::max(0, static_cast<int32_t>(rows) - 1));
}

const GameSettings::BeverageDatas* UpgradeLevels::TankRow(AvailableBeverages beverage) const {
  return settings ? RowAt(settings->BeverageLevels(beverage), ofTank(beverage)) : nullptr;
}

const GameSettings::CharacterSpeed* UpgradeLevels::SpeedRow() const {
  return settings ? RowAt(settings->characterSpeedUpgrade, of(UpgradeKind::Speed)) : nullptr;
}

const GameSettings::StackUpgrade* UpgradeLevels::StackRow() const {
  return settings ? RowAt(settings->stackUpgrade, of(UpgradeKind::Stack)) : nullptr;
}

}  // namespace game
