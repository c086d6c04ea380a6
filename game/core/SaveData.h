#pragma once
// All of the player's progress in one plain record, kept as compact JSON in the
// save file. The field order is the key order of the file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/FurnitureType.h"

namespace game {

inline constexpr size_t kFruitKindCount = 3;   // indexed by AvailableBeverages
inline constexpr size_t kSavedZoneCount = 16;  // lockable outdoor zones, by exploration index
// Each level after the first starts with the tutorial at WaitUntilBridge.
inline constexpr int32_t kTutorialStageOfANewLevel = 10;

enum class SaveTextOutcome {
  Intact,      // every key present and valid
  Repaired,    // a record, with the faults listed in `repairs` replaced by fresh values
  Unreadable,  // not a JSON object: nothing of it can be trusted
};

struct SaveTextReading;

struct SaveData {
  int32_t coin = 0;
  int32_t levelNumber = 1;
  int32_t lastPlayedUniqueLevel = 1;
  int32_t playerHighScore = 0;
  int32_t strawberryLevel = 0;
  int32_t lemonadeLevel = 0;
  int32_t orangeLevel = 0;
  std::array<int32_t, kFruitKindCount> totalFruitCollected{};
  std::array<int32_t, kFruitKindCount> totalFruitJuiceSold{};
  std::array<bool, kSavedZoneCount> zonesOpened{};
  std::array<int32_t, kSavedZoneCount> paidMoneyForZones{};
  int32_t totalCustomerCame = 0;
  int32_t totalMoneyMade = 0;
  int32_t totalMoneySpend = 0;
  int32_t totalTrashedFruit = 0;
  int32_t customerSlotsCount = 1;
  int32_t workerCount = 0;
  int32_t playerLevel = 0;
  int32_t stackLimitLevel = 0;
  float playTime = 0;
  int32_t tutorialStage = -1;  // -1: the tutorial has not begun
  std::vector<FurnitureType> furniturePurchased;
  bool comingFromOldStage = false;

  // Back to a fresh level: everything but the level number, the unique level and
  // the high score starts over, with the tutorial past its first stages and the
  // opening curtain due.
  void ResetForLevel();

  // Compact JSON, keys in field order.
  std::string ToJson() const;
  // A readable object gives a record even with faults: a missing or mistyped key
  // takes its fresh value, arrays are cut or padded to their length, and furniture
  // values outside the six pieces are dropped, and a number outside what the game
  // can produce (game/core/SaveRanges.h) takes the nearest value inside. A whole
  // number may be written as 7.0. Never recursive over the text's depth.
  static SaveTextReading FromJson(std::string_view text);

  bool operator==(const SaveData&) const = default;
};

struct SaveTextReading {
  SaveTextOutcome outcome = SaveTextOutcome::Unreadable;
  SaveData data;
  std::vector<std::string> repairs;  // one short line per fault, naming the key (the first few)
  // A value that the file held was replaced or dropped (not only missing keys filled in).
  bool replacedValues = false;
};

}  // namespace game
