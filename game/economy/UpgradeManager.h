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

  int32_t _lemonadeLevel = 0;
  int32_t _strawberryLevel = 0;
  int32_t _orangeLevel = 0;
  int32_t customerSlots = 1;
  int32_t workerCount = 0;
  int32_t characterSpeedLevel = 0;
  int32_t stackLimitLevel = 0;

  bool _lemonadeLevelMax = false, _lemonadeLevelEnabled = false;
  bool _strawberryLevelMax = false, _strawberryLevelEnabled = false;
  bool _orangeLevelMax = false, _orangeLevelEnabled = false;
  bool customerSlotsMax = false, customerSlotsEnabled = false;
  bool workerCountMax = false, workerCountEnabled = false;
  bool characterSpeedLevelMax = false, characterSpeedLevelEnabled = false;
  bool stackLimitLevelMax = false, stackLimitLevelEnabled = false;

  // The balance and the seven saved values (strawberry before lemonade): clamps
  // them into their tables, sets the flags and tells the levels.
  // A new balance: what it covers changes, the levels and what they tune do not.
  void SetBalance(int32_t coin);
  void SetUpgradeData(int32_t coin, int32_t strawberryLevel, int32_t lemonadeLevel, int32_t orangeLevel,
                      int32_t customerSlotsCount, int32_t workers, int32_t playerLevel, int32_t stackLevel);
  bool AreAllUpgradesDone() const;

  // Bought at the in-store points: free when paid for by watching a rewarded ad.
  // The caller has tested the balance and the last level.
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

  int32_t GetLemonadeLevel() const { return _lemonadeLevel; }
  int32_t GetStrawberryLevel() const { return _strawberryLevel; }
  int32_t GetOrangeLevel() const { return _orangeLevel; }
  int32_t GetCustomerCount() const { return customerSlots; }
  int32_t GetWorkerCount() const { return workerCount; }
  int32_t GetPlayerSpeedLevel() const { return characterSpeedLevel; }
  int32_t GetStackLevel() const { return stackLimitLevel; }

  using Kind = UpgradeKind;
  // The one rule of what coins buy: a step below the last level that the balance covers.
  // Anything else goes free through a rewarded ad (or not at all at the last level).
  bool CanBuyWithCoins(Kind kind) const;

 private:
  // Each level into its table (the slots are a count: at most one per cost).
  void ClampLevels();
  void TellLevels();
  // What the balance covers, for every kind at its current level.
  void SetFlags(int32_t coin);
  int32_t NextCost(Kind kind) const;
  int32_t& LevelOf(Kind kind);
  void Earn(Kind kind, int32_t cost);
  void BuyInStore(Kind kind, bool free);
  void BuyPlayerKind(Kind kind, bool affordable, std::string_view placement);
  void ReportPurchase(Kind kind, int32_t level);
};

}  // namespace game
