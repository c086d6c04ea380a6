#include "game/economy/UpgradeManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/core/RecordKeeper.h"
#include "game/core/UpgradeDisplayValues.h"
#include "game/core/WhileAlive.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/store/CustomerManager.h"
#include "game/store/OrderManager.h"
#include "game/store/TankManagement.h"
#include "game/store/WorkerManager.h"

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
  SetFlags(coin);
  ApplyLevels();
  RefreshUpgradeUI();
}

void UpgradeManager::SetBalance(int32_t coin) {
  if (!gameSettings) return;
  SetFlags(coin);
  RefreshUpgradeUI();
}

void UpgradeManager::SetFlags(int32_t coin) {
  const GameSettings& s = *gameSettings;
  TableFlags(s.lemonadeLevels, _lemonadeLevel, coin, &GameSettings::BeverageDatas::cost, _lemonadeLevelMax,
             _lemonadeLevelEnabled);
  TableFlags(s.strawberryLevelTable, _strawberryLevel, coin, &GameSettings::BeverageDatas::cost, _strawberryLevelMax,
             _strawberryLevelEnabled);
  TableFlags(s.orangeJuiceLevels, _orangeLevel, coin, &GameSettings::BeverageDatas::cost, _orangeLevelMax,
             _orangeLevelEnabled);
  // Element [slots - 1] is the price of the next slot, element [workers] that of the next worker.
  Flags(customerSlots, Count(s.customerSlotUpgradeCosts.size()), coin,
        CostAt(s.customerSlotUpgradeCosts, customerSlots - 1), customerSlotsMax, customerSlotsEnabled);
  Flags(workerCount, Top(s.workerUpgradeCosts.size()), coin, CostAt(s.workerUpgradeCosts, workerCount), workerCountMax,
        workerCountEnabled);
  TableFlags(s.characterSpeedUpgrade, characterSpeedLevel, coin,
             &GameSettings::CharacterSpeed::characterSpeedUpgradeCosts, characterSpeedLevelMax,
             characterSpeedLevelEnabled);
  TableFlags(s.stackUpgrade, stackLimitLevel, coin, &GameSettings::StackUpgrade::stackUpgradeCosts, stackLimitLevelMax,
             stackLimitLevelEnabled);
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
    if (const auto* row = RowAt(s.stackUpgrade, stackLimitLevel))
      _fruitCollectionController->SetStackLimit(row->stackLimit);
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
      case AvailableBeverages::Lemonade:
        orderManager->currentLemonadeTime = row.prepareTime;
        break;
      case AvailableBeverages::Strawberry:
        orderManager->currentStrawberryTime = row.prepareTime;
        break;
      case AvailableBeverages::OrangeJuice:
        orderManager->currentOrangeTime = row.prepareTime;
        break;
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

namespace game {

int32_t UpgradeManager::NextCost(Kind kind) const {
  const GameSettings& s = *gameSettings;
  const auto beverageCost = [](const std::vector<GameSettings::BeverageDatas>& table, int32_t level) {
    const auto* row = RowAt(table, level);
    return row ? row->cost : 0;
  };
  switch (kind) {
    case Kind::Lemonade:
      return beverageCost(s.lemonadeLevels, _lemonadeLevel);
    case Kind::Strawberry:
      return beverageCost(s.strawberryLevelTable, _strawberryLevel);
    case Kind::Orange:
      return beverageCost(s.orangeJuiceLevels, _orangeLevel);
    case Kind::CustomerSlots:
      return CostAt(s.customerSlotUpgradeCosts, customerSlots - 1);
    case Kind::Workers:
      return CostAt(s.workerUpgradeCosts, workerCount);
    case Kind::Speed: {
      const auto* row = RowAt(s.characterSpeedUpgrade, characterSpeedLevel);
      return row ? row->characterSpeedUpgradeCosts : 0;
    }
    case Kind::Stack: {
      const auto* row = RowAt(s.stackUpgrade, stackLimitLevel);
      return row ? row->stackUpgradeCosts : 0;
    }
  }
  return 0;
}

int32_t& UpgradeManager::LevelOf(Kind kind) {
  switch (kind) {
    case Kind::Lemonade:
      return _lemonadeLevel;
    case Kind::Strawberry:
      return _strawberryLevel;
    case Kind::Orange:
      return _orangeLevel;
    case Kind::CustomerSlots:
      return customerSlots;
    case Kind::Workers:
      return workerCount;
    case Kind::Speed:
      return characterSpeedLevel;
    case Kind::Stack:
      break;
  }
  return stackLimitLevel;
}

void UpgradeManager::Earn(Kind kind, int32_t cost) {
  ++LevelOf(kind);
  // A bought slot opens with its puff and calls a customer; a bought worker comes in a crate.
  if (kind == Kind::CustomerSlots && customerManager) customerManager->ActivateNewSlot(customerSlots);
  if (kind == Kind::Workers && workerManager) workerManager->SpawnNewWorker();
  world().system<EventManager>().SpentOnUpgrade.Raise(cost);
  world().system<EventManager>().OnUpgradePurchased(cost);
  world().system<EventManager>().PurchaseMade.Raise();
}

void UpgradeManager::EarnLemonadeLevelUpgrade(int32_t cost) { Earn(Kind::Lemonade, cost); }
void UpgradeManager::EarnStrawberryLevelUpgrade(int32_t cost) { Earn(Kind::Strawberry, cost); }
void UpgradeManager::EarnOrangeLevelUpgrade(int32_t cost) { Earn(Kind::Orange, cost); }
void UpgradeManager::EarnNewCustomers(int32_t cost) { Earn(Kind::CustomerSlots, cost); }
void UpgradeManager::EarnNewWorkers(int32_t cost) { Earn(Kind::Workers, cost); }
void UpgradeManager::EarnPlayerUpgrade(int32_t cost) { Earn(Kind::Speed, cost); }
void UpgradeManager::EarnStackUpgrade(int32_t cost) { Earn(Kind::Stack, cost); }

void UpgradeManager::ReportPurchase(Kind kind, int32_t level) {
  static constexpr const char* kIds[] = {"lemonade_tank_level", "strawberry_tank_level", "orange_tank_level",
                                         "customer_slot",       "worker_count",          "speed_upgrade",
                                         "stack_upgrade"};
  const SaveData* record = world().system<RecordKeeper>().record();
  if (!record) return;
  world().system<engine::Services>().analytics().AddProgressionEvent(
      engine::ProgressionStatus::Complete, kIds[static_cast<int>(kind)], std::to_string(record->levelNumber),
      std::to_string(level));
}

void UpgradeManager::BuyInStore(Kind kind, bool free) {
  if (!gameSettings) return;
  Earn(kind, free ? 0 : NextCost(kind));
  ReportPurchase(kind, LevelOf(kind));
}

void UpgradeManager::BuyLemonadeLevelUpgrade(bool free) { BuyInStore(Kind::Lemonade, free); }
void UpgradeManager::BuyStrawberryLevelUpgrade(bool free) { BuyInStore(Kind::Strawberry, free); }
void UpgradeManager::BuyOrangeLevelUpgrade(bool free) { BuyInStore(Kind::Orange, free); }
void UpgradeManager::BuyCustomerUpgrade(bool free) { BuyInStore(Kind::CustomerSlots, free); }
void UpgradeManager::BuyWorker(bool free) { BuyInStore(Kind::Workers, free); }

void UpgradeManager::BuyPlayerKind(Kind kind, bool affordable, std::string_view placement) {
  if (!gameSettings) return;
  if (affordable) {
    Earn(kind, NextCost(kind));
  } else {
    AdManager::Instance(world()).ShowRewarded(
        placement, WhileAlive(*this, [kind](UpgradeManager& manager) { manager.Earn(kind, 0); }));
  }
  // On the ad path this goes out before the reward, with the level not yet raised.
  ReportPurchase(kind, LevelOf(kind));
}

void UpgradeManager::BuyPlayerUpgrade() {
  BuyPlayerKind(Kind::Speed, CanBuyWithCoins(Kind::Speed), AdPlacements::SpeedRewarded);
}
void UpgradeManager::BuyStackUpgrade() {
  BuyPlayerKind(Kind::Stack, CanBuyWithCoins(Kind::Stack), AdPlacements::StackRewarded);
}

bool UpgradeManager::CanBuyWithCoins(Kind kind) const {
  switch (kind) {
    case Kind::Lemonade:
      return !_lemonadeLevelMax && _lemonadeLevelEnabled;
    case Kind::Strawberry:
      return !_strawberryLevelMax && _strawberryLevelEnabled;
    case Kind::Orange:
      return !_orangeLevelMax && _orangeLevelEnabled;
    case Kind::CustomerSlots:
      return !customerSlotsMax && customerSlotsEnabled;
    case Kind::Workers:
      return !workerCountMax && workerCountEnabled;
    case Kind::Speed:
      return !characterSpeedLevelMax && characterSpeedLevelEnabled;
    case Kind::Stack:
      return !stackLimitLevelMax && stackLimitLevelEnabled;
  }
  return false;
}

void UpgradeManager::RefreshUpgradeUI() {
  if (!gameSettings) return;
  const GameSettings& s = *gameSettings;
  // The order book's preparation time and the price it charges (furniture included);
  // without one, the table's own values.
  const OrderManager* orders = orderManager;
  const auto tank = [orders](AvailableBeverages beverage, const std::vector<GameSettings::BeverageDatas>& table,
                             int32_t level, int32_t cost, bool enabled, bool max) {
    const auto* row = RowAt(table, level);
    float prepTime = row ? row->prepareTime : 0.0f;
    float charged = row ? static_cast<float>(row->price) : 0.0f;
    if (orders) {
      const auto kind = static_cast<int32_t>(beverage);
      prepTime = beverage == AvailableBeverages::Lemonade     ? orders->currentLemonadeTime
                 : beverage == AvailableBeverages::Strawberry ? orders->currentStrawberryTime
                                                              : orders->currentOrangeTime;
      charged = static_cast<float>(orders->GetBeveragePrice(kind));
    }
    return UpgradeRowValues{level, cost, enabled, max, prepTime, charged};
  };
  UpgradeDisplayValues v;
  v.strawberry = tank(AvailableBeverages::Strawberry, s.strawberryLevelTable, _strawberryLevel,
                      NextCost(Kind::Strawberry), _strawberryLevelEnabled, _strawberryLevelMax);
  v.lemonade = tank(AvailableBeverages::Lemonade, s.lemonadeLevels, _lemonadeLevel, NextCost(Kind::Lemonade),
                    _lemonadeLevelEnabled, _lemonadeLevelMax);
  v.orange = tank(AvailableBeverages::OrangeJuice, s.orangeJuiceLevels, _orangeLevel, NextCost(Kind::Orange),
                  _orangeLevelEnabled, _orangeLevelMax);
  v.customerSlots = {customerSlots, NextCost(Kind::CustomerSlots), customerSlotsEnabled, customerSlotsMax};
  v.workers = {workerCount, NextCost(Kind::Workers), workerCountEnabled, workerCountMax};
  v.speed = {characterSpeedLevel, NextCost(Kind::Speed), characterSpeedLevelEnabled, characterSpeedLevelMax};
  v.stack = {stackLimitLevel, NextCost(Kind::Stack), stackLimitLevelEnabled, stackLimitLevelMax};
  // What the player has now and what the next step brings (the last level brings nothing more).
  const auto speedAt = [&s](int32_t level) {
    const auto* row = RowAt(s.characterSpeedUpgrade, level);
    return row ? row->characterSpeed : 0.0f;
  };
  const auto stackAt = [&s](int32_t level) {
    const auto* row = RowAt(s.stackUpgrade, level);
    return row ? static_cast<float>(row->stackLimit) : 0.0f;
  };
  v.speed.effect = speedAt(characterSpeedLevel);
  v.speed.nextEffect = characterSpeedLevelMax ? v.speed.effect : speedAt(characterSpeedLevel + 1);
  v.stack.effect = stackAt(stackLimitLevel);
  v.stack.nextEffect = stackLimitLevelMax ? v.stack.effect : stackAt(stackLimitLevel + 1);
  world().system<EventManager>().UpgradeValuesChanged.Raise(v);
}

}  // namespace game
