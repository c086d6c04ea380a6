#pragma once
// The balance settings: every tuning number of the game that is not local to one
// scene object, with the per-level tables that price and shape the upgrades.
// Loaded once from assets/game_settings.json and handed by reference to every
// component that reads it; nothing changes it while the game runs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/AvailableBeverages.h"
#include "game/core/SettingsLoadResult.h"

namespace game {

struct GameSettings {
  // One row of a tank's table: what holds while the tank is at this level, and the
  // price of the next level.
  struct BeverageDatas {
    float prepareTime = 0;    // seconds to prepare one beverage at the tank
    int32_t price = 0;        // coins a customer pays for one beverage
    int32_t cost = 0;         // coins to buy the next level
    int32_t storageSize = 0;  // capacity of this fruit kind's basket at the drop zone
  };
  struct CharacterSpeed {
    float characterSpeed = 0;
    int32_t characterSpeedUpgradeCosts = 0;
  };
  struct StackUpgrade {
    int32_t stackLimit = 0;
    int32_t stackUpgradeCosts = 0;
  };

  float levelEndingWaitDuration = 2;
  float clickDragThresholdDistance = 0;
  float minPlayerX = 0;
  float maxPlayerX = 0;
  float minPlayerZ = 0;
  float maxPlayerZ = 0;
  float initialPlayerSpeed = 25;
  float boostedPlayerSpeedMultiplier = 0;
  float maxSpeedOutside = 0;
  float minSpeedOutside = 0;
  float cameraDistanceChangeSpeed = 5;
  float neededSwerveDistance = 0;
  int32_t neededSwerveCount = 0;
  std::vector<int32_t> zoneCosts;
  float multiplierForFlowers = 0;
  // Each level past the first raises every zone's price by this share of the table's.
  float zoneCostGrowthPerLevel = 0;
  float orderTakeTime = 5;
  std::vector<BeverageDatas> lemonadeLevels;
  std::vector<BeverageDatas> strawberryLevelTable;
  std::vector<BeverageDatas> orangeJuiceLevels;
  float yScalePerAddedStorage = 0;
  std::vector<int32_t> customerSlotUpgradeCosts;
  std::vector<int32_t> workerUpgradeCosts;
  float minimumDropTimePerFruit = 0;
  float constantOverFruitAmount = 0;
  float maximumDropTimePerFruit = 0;
  float fruitToFruitJuiceTime = 0;
  float timeBetweenMoneyTween = 0;
  float zoneDisappearingDuration = 0;
  float treeGrowToPointTwoDuration = 0;
  float treeGrowOriginalDuration = 0;
  // Easings by the tweening layer's names, so this record does not depend on it.
  std::string easeToPointTwo = "OutQuad";
  std::string EaseToOriginal = "OutQuad";
  std::vector<CharacterSpeed> characterSpeedUpgrade;
  std::vector<StackUpgrade> stackUpgrade;

  // A tank's table by its beverage.
  const std::vector<BeverageDatas>& BeverageLevels(AvailableBeverages beverage) const {
    static constexpr std::vector<BeverageDatas> GameSettings::*kTables[] = {
        &GameSettings::lemonadeLevels, &GameSettings::strawberryLevelTable, &GameSettings::orangeJuiceLevels};
    return this->*kTables[static_cast<size_t>(beverage)];
  }

  // Every key must be present with a valid value and every list must hold an entry;
  // the first fault is reported with the file and the key.
  static SettingsLoadResult<GameSettings> Load(const std::string& path);
  // The same from text already read; fileName only labels the messages.
  static SettingsLoadResult<GameSettings> Parse(std::string_view text, const std::string& fileName);
};

}  // namespace game
