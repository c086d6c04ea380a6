#pragma once
// The seven upgrade levels, kind by kind, with the tables that say what a level
// means. The upgrade manager raises them whenever a level changes; each part that an
// upgrade tunes reads its own row from them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/AvailableBeverages.h"
#include "game/core/GameSettings.h"

namespace game {

// The three tanks come first, in AvailableBeverages order.
enum class UpgradeKind { Lemonade, Strawberry, Orange, CustomerSlots, Workers, Speed, Stack };
inline constexpr size_t kUpgradeKindCount = 7;

struct UpgradeLevels {
  const GameSettings* settings = nullptr;
  std::array<int32_t, kUpgradeKindCount> levels{};

  int32_t of(UpgradeKind kind) const { return levels[static_cast<size_t>(kind)]; }
  int32_t ofTank(AvailableBeverages beverage) const { return levels[static_cast<size_t>(beverage)]; }
  // The row of the table at the kind's level, clamped into the table; nullptr when the
  // table is empty or there are no settings.
  const GameSettings::BeverageDatas* TankRow(AvailableBeverages beverage) const;
  const GameSettings::CharacterSpeed* SpeedRow() const;
  const GameSettings::StackUpgrade* StackRow() const;
};

// A level that indexes a table of n rows: 0 .. n-1 (0 for an empty table).
int32_t ClampToTable(int32_t level, size_t rows);

template <class Row>
const Row* RowAt(const std::vector<Row>& table, int32_t level) {
  return table.empty() ? nullptr : &table[static_cast<size_t>(ClampToTable(level, table.size()))];
}

}  // namespace game
