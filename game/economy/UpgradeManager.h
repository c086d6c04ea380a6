#pragma once
// Owns the seven permanent upgrades of a level: the three tank levels, the
// customer slots, the workers, the outdoor speed and the stack size. For each it
// knows the level, whether it is the last and whether the balance pays the next
// step. It tells the levels (UpgradeLevelsChanged) and the rows' values
// (UpgradeValuesChanged); the parts that a level tunes read their own rows.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/AvailableBeverages.h"
#include "game/core/GameSettings.h"
#include "game/core/UpgradeLevels.h"

namespace game {

class CustomerManager;
class OrderManager;
class WorkerManager;

class UpgradeManager : public engine::Component {
 public:
  // Set in the scene. The order book is read for what the tank rows show; a bought
  // slot opens and a bought worker's crate comes through the other two.
  const GameSettings* gameSettings = nullptr;
  OrderManager* orderManager = nullptr;
  CustomerManager* customerManager = nullptr;
  WorkerManager* workerManager = nullptr;

  using Kind = UpgradeKind;

  // The level of a kind (for the slots, the count), whether it is the last, and
  // whether the balance covers the next step (not kept at the last level).
  int32_t level(Kind kind) const { return _levels[Index(kind)]; }
  bool isLast(Kind kind) const { return _last[Index(kind)]; }
  bool isAffordable(Kind kind) const { return _affordable[Index(kind)]; }
  bool _lemonadeLevelMax() const { return isLast(Kind::Lemonade); }
  bool _lemonadeLevelEnabled() const { return isAffordable(Kind::Lemonade); }
  bool _strawberryLevelMax() const { return isLast(Kind::Strawberry); }
  bool _strawberryLevelEnabled() const { return isAffordable(Kind::Strawberry); }
  bool _orangeLevelMax() const { return isLast(Kind::Orange); }
  bool _orangeLevelEnabled() const { return isAffordable(Kind::Orange); }
  bool customerSlotsMax() const { return isLast(Kind::CustomerSlots); }
  bool customerSlotsEnabled() const { return isAffordable(Kind::CustomerSlots); }
  bool workerCountMax() const { return isLast(Kind::Workers); }
  bool workerCountEnabled() const { return isAffordable(Kind::Workers); }
  bool characterSpeedLevelMax() const { return isLast(Kind::Speed); }
  bool characterSpeedLevelEnabled() const { return isAffordable(Kind::Speed); }
  bool stackLimitLevelMax() const { return isLast(Kind::Stack); }
  bool stackLimitLevelEnabled() const { return isAffordable(Kind::Stack); }

  // The balance and the seven saved values (strawberry before lemonade): clamps
  // them into their tables, sets the flags and tells the levels.
  // A new balance: what it covers changes, the levels and what they tune do not.
  void SetBalance(int32_t coin);
  void SetUpgradeData(int32_t coin, int32_t strawberryLevel, int32_t lemonadeLevel, int32_t orangeLevel,
                      int32_t customerSlotsCount, int32_t workers, int32_t playerLevel, int32_t stackLevel);
  bool AreAllUpgradesDone() const;

  // Bought at the in-store points: free when paid for by watching a rewarded ad.
  // The caller has tested the balance and the last level.
  void BuyInStore(Kind kind, bool free);
  void BuyLemonadeLevelUpgrade(bool free);
  void BuyStrawberryLevelUpgrade(bool free);
  void BuyOrangeLevelUpgrade(bool free);
  void BuyCustomerUpgrade(bool free);
  void BuyWorker(bool free);
  // Bound to the upgrade panel's speed and stack buttons: with coins when the
  // balance covers the step, else through a rewarded ad.
  void BuyPlayerUpgrade();
  void BuyStackUpgrade();

  // Raise a level and tell it, count the spending and raise the upgrade-purchased
  // event, which the session answers (saving and calling SetBalance) before it returns.
  void EarnLemonadeLevelUpgrade(int32_t cost);
  void EarnStrawberryLevelUpgrade(int32_t cost);
  void EarnOrangeLevelUpgrade(int32_t cost);
  void EarnNewCustomers(int32_t cost);
  void EarnNewWorkers(int32_t cost);
  void EarnPlayerUpgrade(int32_t cost);
  void EarnStackUpgrade(int32_t cost);

  // Hands every kind's level, next cost and flags to the upgrade rows.
  void RefreshUpgradeUI();

  int32_t GetLemonadeLevel() const { return level(Kind::Lemonade); }
  int32_t GetStrawberryLevel() const { return level(Kind::Strawberry); }
  int32_t GetOrangeLevel() const { return level(Kind::Orange); }
  int32_t GetCustomerCount() const { return level(Kind::CustomerSlots); }
  int32_t GetWorkerCount() const { return level(Kind::Workers); }
  int32_t GetPlayerSpeedLevel() const { return level(Kind::Speed); }
  int32_t GetStackLevel() const { return level(Kind::Stack); }

  // The one rule of what coins buy: a step below the last level that the balance covers.
  // Anything else goes free through a rewarded ad (or not at all at the last level).
  bool CanBuyWithCoins(Kind kind) const;

 private:
  static size_t Index(Kind kind) { return static_cast<size_t>(kind); }
  // Each level into its table (the slots are a count: at most one per cost).
  void ClampLevels();
  void TellLevels();
  // What the balance covers, for every kind at its current level.
  void SetFlags(int32_t coin);
  // The rows of the kind's table (for the slots, its costs), the last level, and the next step's cost.
  size_t RowsOf(Kind kind) const;
  int32_t TopOf(Kind kind) const;
  int32_t NextCost(Kind kind) const;
  void Earn(Kind kind, int32_t cost);
  void BuyPlayerKind(Kind kind, bool affordable, std::string_view placement);
  void ReportPurchase(Kind kind, int32_t level);

  // By kind; one customer slot is open from the start.
  std::array<int32_t, kUpgradeKindCount> _levels{0, 0, 0, 1, 0, 0, 0};
  std::array<bool, kUpgradeKindCount> _last{};
  std::array<bool, kUpgradeKindCount> _affordable{};
};

}  // namespace game
