#pragma once
// The achievement tables: for each lifetime counter, the values to reach and their
// prizes. Loaded once from assets/achievement_settings.json and held by the
// achievement manager.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SettingsLoadResult.h"

namespace game {

struct AchievementSettings {
  struct Achievements {
    int32_t reachValue = 0;  // the counter value to reach
    int32_t prize = 0;
  };

  std::vector<Achievements> totalLemonCollectedTable;
  std::vector<Achievements> totalLemonJuiceSoldTable;
  std::vector<Achievements> totalAppleCollectedTable;
  std::vector<Achievements> totalAppleJuiceSoldTable;
  std::vector<Achievements> totalStrawberryCollectedTable;
  std::vector<Achievements> totalStrawberryJuiceSoldTable;
  std::vector<Achievements> totalCustomerCameTable;
  std::vector<Achievements> totalMoneyMadeTable;
  std::vector<Achievements> totalMoneySpendTable;

  // All nine keys must be present; a table may be empty.
  static SettingsLoadResult<AchievementSettings> Load(const std::string& path);
  static SettingsLoadResult<AchievementSettings> Parse(std::string_view text, const std::string& fileName);
};

}  // namespace game
