/*
 * Holds the levels of seven upgrades in arrays indexed by kind and runs each purchase through
 * Earn. SetUpgradeData loads and clamps the saved levels, then derives the flags and announces
 * both; SetBalance redoes just the flags and the rows. Earn itself does not touch the flags: they
 * catch up when the purchase event is answered with SetBalance. The cost tables are read from
 * gameSettings, and the helpers that dereference it count on their callers to have tested it for
 * null. Several tables and casts rely on the numeric order of the kinds, so that order cannot
 * change in one place alone.
 */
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
#include "game/store/CustomerManager.h"
#include "game/store/OrderManager.h"
#include "game/store/WorkerManager.h"

namespace game {

namespace {

int32_t Count(size_t n) { return static_cast<int32_t>(n); }

// The index is clamped to the table: with costs 100, 200, 300, index -1 gives 100 and index 5
// gives 300. An empty table costs 0.
int32_t CostAt(const std::vector<int32_t>& costs, int32_t index) {
  return costs.empty() ? 0 : costs[static_cast<size_t>(std::clamp(index, 0, Count(costs.size()) - 1))];
}

template <class Row>
int32_t CostAt(const std::vector<Row>& table, int32_t level, int32_t Row::*cost) {
  const Row* row = RowAt(table, level);
  return row ? row->*cost : 0;
}

// ClampLevels, SetFlags and RefreshUpgradeUI loop over this list, so a kind left out would not be
// clamped, flagged or shown.
constexpr UpgradeKind kKinds[] = {UpgradeKind::Lemonade,      UpgradeKind::Strawberry, UpgradeKind::Orange,
                                  UpgradeKind::CustomerSlots, UpgradeKind::Workers,    UpgradeKind::Speed,
                                  UpgradeKind::Stack};

}  // namespace

void UpgradeManager::SetUpgradeData(int32_t coin, int32_t strawberryLevel, int32_t lemonadeLevel, int32_t orangeLevel,
                                    int32_t customerSlotsCount, int32_t workers, int32_t playerLevel,
                                    int32_t stackLevel) {
  if (!gameSettings) return;
  // Stored in the order of the kinds, not of the parameters: strawberry is passed first, lemonade
  // is stored first.
  _levels = {lemonadeLevel, strawberryLevel, orangeLevel, customerSlotsCount, workers, playerLevel, stackLevel};
  // Clamping comes before the flags, because SetFlags compares each level with its top and looks
  // up its cost. The flags in turn come before the refresh that sends them out.
  ClampLevels();
  SetFlags(coin);
  TellLevels();
  RefreshUpgradeUI();
}

size_t UpgradeManager::RowsOf(Kind kind) const {
  const GameSettings& s = *gameSettings;
  switch (kind) {
    case Kind::CustomerSlots:
      return s.customerSlotUpgradeCosts.size();
    case Kind::Workers:
      return s.workerUpgradeCosts.size();
    case Kind::Speed:
      return s.characterSpeedUpgrade.size();
    case Kind::Stack:
      return s.stackUpgrade.size();
    case Kind::Lemonade:
    case Kind::Strawberry:
    case Kind::Orange:
      break;
  }
  return s.BeverageLevels(static_cast<AvailableBeverages>(kind)).size();
}

// Slots are a count: with n costs the store has at most n slots. Every other kind is
// a level that indexes its table.
int32_t UpgradeManager::TopOf(Kind kind) const {
  // Five rows give a top of 5 for the slots and 4 for the other kinds; an empty table gives 0.
  const int32_t rows = Count(RowsOf(kind));
  return kind == Kind::CustomerSlots ? rows : std::max(0, rows - 1);
}

void UpgradeManager::ClampLevels() {
  // A saved level of 9 in a table of five rows becomes 4; a saved slot count of 9 becomes 5.
  for (Kind kind : kKinds) _levels[Index(kind)] = std::clamp(_levels[Index(kind)], 0, TopOf(kind));
}

void UpgradeManager::SetBalance(int32_t coin) {
  if (!gameSettings) return;
  SetFlags(coin);
  RefreshUpgradeUI();
}

// At the last level the display shows "MAX" and never reads whether the balance covers a step.
void UpgradeManager::SetFlags(int32_t coin) {
  for (Kind kind : kKinds) {
    const size_t k = Index(kind);
    // At the last level _affordable keeps its former value, which is why CanBuyWithCoins tests
    // isLast as well.
    _last[k] = _levels[k] >= TopOf(kind);
    if (!_last[k]) _affordable[k] = coin >= NextCost(kind);
  }
}

void UpgradeManager::TellLevels() {
  UpgradeLevels levels;
  levels.settings = gameSettings;
  levels.levels = _levels;
  world().system<EventManager>().UpgradeLevelsChanged.Raise(levels);
}

// False until SetFlags has run, as the flags start out false.
bool UpgradeManager::AreAllUpgradesDone() const {
  return std::all_of(_last.begin(), _last.end(), [](bool last) { return last; });
}

// Element [slots - 1] is the price of the next slot, element [workers] that of the next worker.
int32_t UpgradeManager::NextCost(Kind kind) const {
  const GameSettings& s = *gameSettings;
  // With slot costs 100, 200, 300, one open slot reads element 0 and pays 100 for the second, two
  // read element 1 and pay 200. The other kinds use their level as the index, so a row holds the
  // price of leaving that level.
  const int32_t at = level(kind);
  switch (kind) {
    case Kind::CustomerSlots:
      return CostAt(s.customerSlotUpgradeCosts, at - 1);
    case Kind::Workers:
      return CostAt(s.workerUpgradeCosts, at);
    case Kind::Speed:
      return CostAt(s.characterSpeedUpgrade, at, &GameSettings::CharacterSpeed::characterSpeedUpgradeCosts);
    case Kind::Stack:
      return CostAt(s.stackUpgrade, at, &GameSettings::StackUpgrade::stackUpgradeCosts);
    case Kind::Lemonade:
    case Kind::Strawberry:
    case Kind::Orange:
      break;
  }
  return CostAt(s.BeverageLevels(static_cast<AvailableBeverages>(kind)), at, &GameSettings::BeverageDatas::cost);
}

// The level is raised before the events go out, because the answer to OnUpgradePurchased saves it
// and sets the new balance. A free step runs the same course with a cost of 0.
void UpgradeManager::Earn(Kind kind, int32_t cost) {
  ++_levels[Index(kind)];
  // At the top level the increment is taken back here, so the level stays inside its table.
  if (gameSettings) ClampLevels();
  // A bought slot opens with its puff and calls a customer; a bought worker comes in a crate.
  if (kind == Kind::CustomerSlots && customerManager) customerManager->ActivateNewSlot(level(kind));
  if (kind == Kind::Workers && workerManager) workerManager->SpawnNewWorker();
  if (gameSettings) TellLevels();
  world().system<EventManager>().SpentOnUpgrade.Raise(cost);
  // The kinds are listed in the order of the coin sinks they are.
  static_assert(static_cast<int>(Kind::Stack) == static_cast<int>(CoinSink::Stack));
  world().system<EventManager>().OnUpgradePurchased(cost, static_cast<CoinSink>(kind));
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
  // Without a save record there is no level number to report, so no event is sent.
  const SaveData* record = world().system<RecordKeeper>().record();
  if (!record) return;
  world().system<engine::Services>().analytics().AddProgressionEvent(
      engine::ProgressionStatus::Complete, kIds[static_cast<int>(kind)], std::to_string(record->levelNumber),
      std::to_string(level));
}

void UpgradeManager::BuyInStore(Kind kind, bool free) {
  if (!gameSettings) return;
  // NextCost is read before Earn raises the level, so the step is charged at its own price, while
  // the report after it carries the new level: a tank at level 2 pays the cost in row 2 and
  // reports 3.
  Earn(kind, free ? 0 : NextCost(kind));
  ReportPurchase(kind, level(kind));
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
    // The level is granted at cost 0 when the ad reports its reward; WhileAlive is there because
    // the manager may be gone by then.
    AdManager::Instance(world()).ShowRewarded(
        placement, WhileAlive(*this, [kind](UpgradeManager& manager) { manager.Earn(kind, 0); }));
  }
  // On the ad path this goes out before the reward, with the level not yet raised.
  ReportPurchase(kind, level(kind));
}

void UpgradeManager::BuyPlayerUpgrade() {
  BuyPlayerKind(Kind::Speed, CanBuyWithCoins(Kind::Speed), AdPlacements::SpeedRewarded);
}
void UpgradeManager::BuyStackUpgrade() {
  BuyPlayerKind(Kind::Stack, CanBuyWithCoins(Kind::Stack), AdPlacements::StackRewarded);
}

bool UpgradeManager::CanBuyWithCoins(Kind kind) const { return !isLast(kind) && isAffordable(kind); }

void UpgradeManager::RefreshUpgradeUI() {
  if (!gameSettings) return;
  const GameSettings& s = *gameSettings;
  // Indexed by the kind's number, so the members must stand in the order of the enum.
  static constexpr UpgradeRowValues UpgradeDisplayValues::*kRows[] = {
      &UpgradeDisplayValues::lemonade,      &UpgradeDisplayValues::strawberry, &UpgradeDisplayValues::orange,
      &UpgradeDisplayValues::customerSlots, &UpgradeDisplayValues::workers,    &UpgradeDisplayValues::speed,
      &UpgradeDisplayValues::stack};
  UpgradeDisplayValues v;
  for (Kind kind : kKinds) v.*kRows[Index(kind)] = {level(kind), NextCost(kind), isAffordable(kind), isLast(kind)};
  // A tank's row: the order book's preparation time and the price it charges
  // (furniture included); without one, the table's own values.
  for (int32_t kind = 0; kind < kBeverageCount; ++kind) {
    const auto beverage = static_cast<AvailableBeverages>(kind);
    UpgradeRowValues& row = v.*kRows[static_cast<size_t>(kind)];
    if (orderManager) {
      row.prepTime = orderManager->GetBeverageTime(beverage);
      row.chargedPrice = static_cast<float>(orderManager->GetBeveragePrice(kind));
    } else if (const auto* data = RowAt(s.BeverageLevels(beverage), row.level)) {
      row.prepTime = data->prepareTime;
      row.chargedPrice = static_cast<float>(data->price);
    }
  }
  // What the player has now and what the next step brings (the last level brings nothing more).
  const auto speedAt = [&s](int32_t at) {
    const auto* row = RowAt(s.characterSpeedUpgrade, at);
    return row ? row->characterSpeed : 0.0f;
  };
  const auto stackAt = [&s](int32_t at) {
    const auto* row = RowAt(s.stackUpgrade, at);
    return row ? static_cast<float>(row->stackLimit) : 0.0f;
  };
  v.speed.effect = speedAt(v.speed.level);
  v.speed.nextEffect = v.speed.last ? v.speed.effect : speedAt(v.speed.level + 1);
  v.stack.effect = stackAt(v.stack.level);
  // With stack limits 5, 8, 12, level 0 shows 5 now and 8 next, while the last level, 2, shows 12
  // for both.
  v.stack.nextEffect = v.stack.last ? v.stack.effect : stackAt(v.stack.level + 1);
  world().system<EventManager>().UpgradeValuesChanged.Raise(v);
}

}  // namespace game
