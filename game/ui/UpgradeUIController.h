#pragma once
// The rows that show the seven upgrades: a row per tank (level, price,
// preparation time, sell price), the customer-slot and worker rows, and the two
// rows of the player upgrade panel (speed and stack) with the indicator that one
// of them can be bought with coins. Every refresh rewrites the rows whole.
// Beside what every row shows, optional labels tell the price of a step that is
// offered free through an ad, and the player rows their level and effect.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class UpgradeInstore;

class UpgradeUIController : public engine::Component {
 public:
  engine::Button* strawberryLevelButton = nullptr;
  engine::Label* strawberryLevelText = nullptr;
  engine::Label* strawberryLevelPrice = nullptr;
  engine::Label* strawberryPrepTime = nullptr;
  engine::Label* strawberrySellPrice = nullptr;

  engine::Button* lemonadeLevelButton = nullptr;
  engine::Label* lemonadeLevelText = nullptr;
  engine::Label* lemonadeLevelPrice = nullptr;
  engine::Label* lemonadePrepTime = nullptr;
  engine::Label* lemonadeSellPrice = nullptr;

  // The orange-juice row.
  engine::Button* appleLevelButton = nullptr;
  engine::Label* appleLevelText = nullptr;
  engine::Label* appleLevelPrice = nullptr;
  engine::Label* applePrepTime = nullptr;
  engine::Label* appleSellPrice = nullptr;

  engine::Button* customerLevelButton = nullptr;
  engine::Label* customerLevelPrice = nullptr;
  engine::Button* workerCountButton = nullptr;
  engine::Label* workerPrice = nullptr;

  engine::Button* playerUpgradeButton = nullptr;
  engine::Label* playerSpeedPrice = nullptr;
  engine::Button* stackLevelUpgradeButton = nullptr;
  engine::Label* playerStackPrice = nullptr;
  engine::SceneObject* playerUpgradableIndicator = nullptr;

  // The player rows' level ("LEVEL 0" at the first) and what the next step brings.
  engine::Label* playerSpeedLevelText = nullptr;
  engine::Label* playerSpeedEffectText = nullptr;
  engine::Label* playerStackLevelText = nullptr;
  engine::Label* playerStackEffectText = nullptr;

  // Beside a row's free offer, its price in coins; empty whenever the row shows no free offer.
  engine::Label* strawberryListPrice = nullptr;
  engine::Label* lemonadeListPrice = nullptr;
  engine::Label* appleListPrice = nullptr;
  engine::Label* customerListPrice = nullptr;
  engine::Label* workerListPrice = nullptr;
  engine::Label* playerSpeedListPrice = nullptr;
  engine::Label* playerStackListPrice = nullptr;

  // The in-store points whose panels hold the tank, slot and worker rows.
  UpgradeInstore* strawberryUpgradable = nullptr;
  UpgradeInstore* lemonadeUpgradable = nullptr;
  UpgradeInstore* appleUpgradable = nullptr;
  UpgradeInstore* customerSlotUpgradable = nullptr;
  UpgradeInstore* workerUpgradable = nullptr;

  void SetStrawberryLevelAndCost(int32_t strawberryLevel, int32_t strawberryLevelCost, bool strawberryEnabled,
                                 bool strawberryLevelMax, float strawberryPrepTime, float strawberrySellPrice);
  void SetLemonadeLevelAndCost(int32_t lemonadeLevel, int32_t lemonadeLevelCost, bool lemonadeEnabled,
                               bool lemonadeLevelMax, float lemonadePrepTime, float lemonadeSellPrice);
  void SetOrangeLevelAndCost(int32_t orangeLevel, int32_t orangeLevelCost, bool orangeEnabled, bool orangeLevelMax,
                             float orangePrepTime, float orangeSellPrice);
  void SetCustomerSlotCountAndCost(int32_t customerSlotCount, int32_t customerSlotCost, bool customerSlotEnabled,
                                   bool customerSlotMax);
  void SetWorkerLevelAndCount(int32_t workerCount, int32_t workerCost, bool workerEnabled, bool workerCountMax);
  // These two answer whether their step can be bought with coins now.
  bool SetPlayerLevelAndCost(int32_t characterSpeedLevel, int32_t characterSpeedCosts, bool characterLevelEnabled,
                             bool characterLevelMax);
  bool SetStackLevelAndCost(int32_t stackLimitLevel, int32_t stackLevelCosts, bool stackLevelEnabled,
                            bool stackLevelMax);
  void SetPlayerUpgradable(bool playerUpgradable);
  // The walking speed and the stack size now and after the next step (the same at the last level).
  void SetPlayerEffects(float speedNow, float speedNext, int32_t stackNow, int32_t stackNext);
};

}  // namespace game
