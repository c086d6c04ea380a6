#include "game/economy/UpgradeManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "game/core/GameSettings.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/store/CustomerManager.h"
#include "game/store/OrderManager.h"
#include "game/store/TankManagement.h"
#include "game/store/WorkerManager.h"
#include "game/ui/FruitAmountDisplayController.h"

namespace game {

namespace {

int32_t Count(size_t n) { return static_cast<int32_t>(n); }

// A level that indexes a table of n rows: 0 .. n-1.
int32_t ClampLevel(int32_t level, size_t rows) { return std::clamp(level, 0, std::max(0, Count(rows) - 1)); }


template <class Row>
const Row* RowAt(const std::vector<Row>& table, int32_t level) {
  return table.empty() ? nullptr : &table[static_cast<size_t>(ClampLevel(level, table.size()))];
}

int32_t Top(size_t rows) { return std::max(0, Count(rows) - 1); }

int32_t CostAt(const std::vector<int32_t>& costs, int32_t index) {
  return costs.empty() ? 0 : costs[static_cast<size_t>(std::clamp(index, 0, Count(costs.size()) - 1))];
}

// Sets the last-level flag, and the affordable flag while not at the last level
// (at the last level the display shows "MAX" and never reads it).
void Flags(int32_t level, int32_t top, int32_t coin, int32_t nextCost, bool& max, bool& enabled) {
  max = level >= top;
  if (!max) enabled = coin >= nextCost;
}

template <class Row>
void TableFlags(const std::vector<Row>& table, int32_t level, int32_t coin, int32_t Row::*cost, bool& max,
                bool& enabled) {
  const Row* row = RowAt(table, level);
  Flags(level, Top(table.size()), coin, row ? row->*cost : 0, max, enabled);
}

}  // namespace

void UpgradeManager::SetUpgradeData(int32_t coin, int32_t strawberryLevel, int32_t lemonadeLevel, int32_t orangeLevel,
                                    int32_t customerSlotsCount, int32_t workers, int32_t playerLevel,
                                    int32_t stackLevel) {
  if (!gameSettings) return;
  const GameSettings& s = *gameSettings;
  _lemonadeLevel = ClampLevel(lemonadeLevel, s.lemonadeLevels.size());
  _strawberryLevel = ClampLevel(strawberryLevel, s.strawberryLevelTable.size());
  _orangeLevel = ClampLevel(orangeLevel, s.orangeJuiceLevels.size());
  // Slots are a count: with n costs the store has at most n slots.
  customerSlots = std::clamp(customerSlotsCount, 0, Count(s.customerSlotUpgradeCosts.size()));
  workerCount = ClampLevel(workers, s.workerUpgradeCosts.size());
  characterSpeedLevel = ClampLevel(playerLevel, s.characterSpeedUpgrade.size());
  stackLimitLevel = ClampLevel(stackLevel, s.stackUpgrade.size());

  TableFlags(s.lemonadeLevels, _lemonadeLevel, coin, &GameSettings::BeverageDatas::cost, _lemonadeLevelMax,
             _lemonadeLevelEnabled);
  TableFlags(s.strawberryLevelTable, _strawberryLevel, coin, &GameSettings::BeverageDatas::cost, _strawberryLevelMax,
             _strawberryLevelEnabled);
  TableFlags(s.orangeJuiceLevels, _orangeLevel, coin, &GameSettings::BeverageDatas::cost, _orangeLevelMax,
             _orangeLevelEnabled);
  // Element [slots - 1] is the price of the next slot, element [workers] that of the next worker.
  Flags(customerSlots, Count(s.customerSlotUpgradeCosts.size()), coin,
        CostAt(s.customerSlotUpgradeCosts, customerSlots - 1), customerSlotsMax, customerSlotsEnabled);
  Flags(workerCount, Top(s.workerUpgradeCosts.size()), coin, CostAt(s.workerUpgradeCosts, workerCount),
        workerCountMax, workerCountEnabled);
  TableFlags(s.characterSpeedUpgrade, characterSpeedLevel, coin, &GameSettings::CharacterSpeed::characterSpeedUpgradeCosts,
             characterSpeedLevelMax, characterSpeedLevelEnabled);
  TableFlags(s.stackUpgrade, stackLimitLevel, coin, &GameSettings::StackUpgrade::stackUpgradeCosts, stackLimitLevelMax,
             stackLimitLevelEnabled);
  ApplyLevels();
  // Basket sizes may have changed: the storage labels follow (the interface's own
  // refresh of the upgrade display will take this over).
  if (auto* labels = world().FindObjectOfType<FruitAmountDisplayController>()) labels->UpdateEmptinessUI();
}

void UpgradeManager::ApplyLevels() {
  const GameSettings& s = *gameSettings;
  if (const auto* row = RowAt(s.lemonadeLevels, _lemonadeLevel)) ApplyTankLevel(0, *row, _lemonadeLevel);
  if (const auto* row = RowAt(s.strawberryLevelTable, _strawberryLevel)) ApplyTankLevel(1, *row, _strawberryLevel);
  if (const auto* row = RowAt(s.orangeJuiceLevels, _orangeLevel)) ApplyTankLevel(2, *row, _orangeLevel);
  if (outdoorPlayerMovementController) {
    if (const auto* row = RowAt(s.characterSpeedUpgrade, characterSpeedLevel)) {
      outdoorPlayerMovementController->SetSpeed(row->characterSpeed);
      outdoorPlayerMovementController->SetBoostedSpeed(row->characterSpeed * s.boostedPlayerSpeedMultiplier);
    }
  }
  if (_fruitCollectionController) {
    if (const auto* row = RowAt(s.stackUpgrade, stackLimitLevel)) _fruitCollectionController->SetStackLimit(row->stackLimit);
  }
  if (customerManager) {
    customerManager->currentSlotCount = customerSlots;
    customerManager->RefreshSlots();
  }
  if (workerManager) workerManager->workerCount = workerCount;
}

// Price and preparation time for the order book, the basket's size, the tank's model.
void UpgradeManager::ApplyTankLevel(int32_t kind, const GameSettings::BeverageDatas& row, int32_t level) {
  const auto index = static_cast<size_t>(kind);
  beverageBasePrices[index] = row.price;
  beveragePrepareTimes[index] = row.prepareTime;
  if (orderManager) {
    orderManager->SetBeveragePrice(kind, row.price);
    switch (static_cast<AvailableBeverages>(kind)) {
      case AvailableBeverages::Lemonade: orderManager->currentLemonadeTime = row.prepareTime; break;
      case AvailableBeverages::Strawberry: orderManager->currentStrawberryTime = row.prepareTime; break;
      case AvailableBeverages::OrangeJuice: orderManager->currentOrangeTime = row.prepareTime; break;
    }
  }
  if (dropZone) dropZone->SetBasketStorage(static_cast<AvailableBeverages>(kind), row.storageSize);
  if (TankManagement* tank = tankManagements[index]) tank->SetTankStage(level);
}

bool UpgradeManager::AreAllUpgradesDone() const {
  return _lemonadeLevelMax && _strawberryLevelMax && _orangeLevelMax && customerSlotsMax && workerCountMax &&
         characterSpeedLevelMax && stackLimitLevelMax;
}

}  // namespace game
