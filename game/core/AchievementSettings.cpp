#include "game/core/AchievementSettings.h"

#include "engine/core/FileSystem.h"
#include "game/core/SettingsReader.h"

namespace game {

namespace {

void ReadAchievement(SettingsReader& r, const nlohmann::json& o, const std::string& path,
                     AchievementSettings::Achievements& row) {
  r.Read(o, path, "reachValue", row.reachValue);
  r.Read(o, path, "prize", row.prize);
}

}  // namespace

SettingsLoadResult<AchievementSettings> AchievementSettings::Parse(std::string_view text, const std::string& fileName) {
  SettingsReader r(fileName);
  AchievementSettings s;
  if (const nlohmann::json* root = r.Open(text)) {
    const nlohmann::json& o = *root;
    const std::string top;
    r.ReadRecordList(o, top, "totalLemonCollectedTable", s.totalLemonCollectedTable, 0, ReadAchievement);
    r.ReadRecordList(o, top, "totalLemonJuiceSoldTable", s.totalLemonJuiceSoldTable, 0, ReadAchievement);
    r.ReadRecordList(o, top, "totalAppleCollectedTable", s.totalAppleCollectedTable, 0, ReadAchievement);
    r.ReadRecordList(o, top, "totalAppleJuiceSoldTable", s.totalAppleJuiceSoldTable, 0, ReadAchievement);
    r.ReadRecordList(o, top, "totalStrawberryCollectedTable", s.totalStrawberryCollectedTable, 0, ReadAchievement);
    r.ReadRecordList(o, top, "totalStrawberryJuiceSoldTable", s.totalStrawberryJuiceSoldTable, 0, ReadAchievement);
    r.ReadRecordList(o, top, "totalCustomerCameTable", s.totalCustomerCameTable, 0, ReadAchievement);
    r.ReadRecordList(o, top, "totalMoneyMadeTable", s.totalMoneyMadeTable, 0, ReadAchievement);
    r.ReadRecordList(o, top, "totalMoneySpendTable", s.totalMoneySpendTable, 0, ReadAchievement);
    r.RejectUnknownKeys(o, top);
  }
  SettingsLoadResult<AchievementSettings> result;
  result.outcome = r.outcome();
  result.error = r.error();
  if (r.ok()) result.settings = std::move(s);
  return result;
}

SettingsLoadResult<AchievementSettings> AchievementSettings::Load(const std::string& path) {
  const auto text = engine::FileSystem::ReadAllText(path);
  if (!text) return {SettingsLoadOutcome::FileUnreadable, {}, path + ": cannot be read (missing or not a file)"};
  return Parse(*text, path);
}

}  // namespace game
