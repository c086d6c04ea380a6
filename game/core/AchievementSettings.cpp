/*
 * Turns JSON text into the achievement tables. Load reads the file and hands its text to Parse,
 * which fills a local record through a SettingsReader, going by the kTables list. The reader holds
 * the outcome and the error, and the tables reach the result only when it reports no fault.
 */
#include "game/core/AchievementSettings.h"

#include <utility>
#include <vector>

#include "engine/core/FileSystem.h"
#include "game/core/SettingsReader.h"

namespace game {

namespace {

void ReadAchievement(SettingsReader& r, const nlohmann::json& o, const std::string& path,
                     AchievementSettings::Achievements& row) {
  r.Read(o, path, "reachValue", row.reachValue);
  r.Read(o, path, "prize", row.prize);
}

// Each key and the table it fills, in the order they are read.
constexpr std::pair<const char*, std::vector<AchievementSettings::Achievements> AchievementSettings::*> kTables[] = {
    {"totalLemonCollectedTable", &AchievementSettings::totalLemonCollectedTable},
    {"totalLemonJuiceSoldTable", &AchievementSettings::totalLemonJuiceSoldTable},
    {"totalAppleCollectedTable", &AchievementSettings::totalAppleCollectedTable},
    {"totalAppleJuiceSoldTable", &AchievementSettings::totalAppleJuiceSoldTable},
    {"totalStrawberryCollectedTable", &AchievementSettings::totalStrawberryCollectedTable},
    {"totalStrawberryJuiceSoldTable", &AchievementSettings::totalStrawberryJuiceSoldTable},
    {"totalCustomerCameTable", &AchievementSettings::totalCustomerCameTable},
    {"totalMoneyMadeTable", &AchievementSettings::totalMoneyMadeTable},
    {"totalMoneySpendTable", &AchievementSettings::totalMoneySpendTable},
};

}  // namespace

SettingsLoadResult<AchievementSettings> AchievementSettings::Parse(std::string_view text, const std::string& fileName) {
  SettingsReader r(fileName);
  AchievementSettings s;
  if (const nlohmann::json* root = r.Open(text)) {
    const nlohmann::json& o = *root;
    const std::string top;
    // Each entry holds a member pointer, so s.*table is the vector this key fills; a further table
    // needs only a field and an entry in kTables. The 0 is the least number of rows, so an empty
    // table is accepted.
    for (const auto& [key, table] : kTables) r.ReadRecordList(o, top, key, s.*table, 0, ReadAchievement);
    r.RejectUnknownKeys(o, top);
  }
  SettingsLoadResult<AchievementSettings> result;
  result.outcome = r.outcome();
  result.error = r.error();
  // On a fault the partly filled record is dropped and the result keeps only the outcome and the
  // error.
  if (r.ok()) result.settings = std::move(s);
  return result;
}

SettingsLoadResult<AchievementSettings> AchievementSettings::Load(const std::string& path) {
  const auto text = engine::FileSystem::ReadAllText(path);
  // An unreadable file gets its own outcome and never reaches Parse.
  if (!text) return {SettingsLoadOutcome::FileUnreadable, {}, path + ": cannot be read (missing or not a file)"};
  return Parse(*text, path);
}

}  // namespace game
