#include "game/core/GameSettings.h"

#include "engine/core/FileSystem.h"
#include "game/core/SettingsReader.h"

namespace game {

namespace {

using nlohmann::json;

void ReadBeverageRow(SettingsReader& r, const json& o, const std::string& path, GameSettings::BeverageDatas& row) {
  r.Read(o, path, "prepareTime", row.prepareTime);
  r.Read(o, path, "price", row.price);
  r.Read(o, path, "cost", row.cost);
  r.Read(o, path, "storageSize", row.storageSize);
}

void ReadSpeedRow(SettingsReader& r, const json& o, const std::string& path, GameSettings::CharacterSpeed& row) {
  r.Read(o, path, "characterSpeed", row.characterSpeed);
  r.Read(o, path, "characterSpeedUpgradeCosts", row.characterSpeedUpgradeCosts);
}

void ReadStackRow(SettingsReader& r, const json& o, const std::string& path, GameSettings::StackUpgrade& row) {
  r.Read(o, path, "stackLimit", row.stackLimit);
  r.Read(o, path, "stackUpgradeCosts", row.stackUpgradeCosts);
}

// A lower bound above its upper bound would make every clamp between them meaningless.
void CheckBounds(SettingsReader& r, const char* minKey, float minValue, const char* maxKey, float maxValue) {
  if (r.ok() && minValue > maxValue) r.Fail(minKey, std::string("must not be greater than \"") + maxKey + "\"");
}

}  // namespace

SettingsLoadResult<GameSettings> GameSettings::Parse(std::string_view text, const std::string& fileName) {
  SettingsReader r(fileName);
  GameSettings s;
  if (const json* root = r.Open(text)) {
    const json& o = *root;
    const std::string top;
    r.Read(o, top, "levelEndingWaitDuration", s.levelEndingWaitDuration);
    r.Read(o, top, "clickDragThresholdDistance", s.clickDragThresholdDistance);
    r.Read(o, top, "minPlayerX", s.minPlayerX, ValueRange::Any);
    r.Read(o, top, "maxPlayerX", s.maxPlayerX, ValueRange::Any);
    r.Read(o, top, "minPlayerZ", s.minPlayerZ, ValueRange::Any);
    r.Read(o, top, "maxPlayerZ", s.maxPlayerZ, ValueRange::Any);
    r.Read(o, top, "initialPlayerSpeed", s.initialPlayerSpeed);
    r.Read(o, top, "boostedPlayerSpeedMultiplier", s.boostedPlayerSpeedMultiplier);
    r.Read(o, top, "maxSpeedOutside", s.maxSpeedOutside);
    r.Read(o, top, "minSpeedOutside", s.minSpeedOutside);
    r.Read(o, top, "cameraDistanceChangeSpeed", s.cameraDistanceChangeSpeed);
    r.Read(o, top, "neededSwerveDistance", s.neededSwerveDistance);
    r.Read(o, top, "neededSwerveCount", s.neededSwerveCount);
    r.ReadIntList(o, top, "zoneCosts", s.zoneCosts, 1);
    r.Read(o, top, "multiplierForFlowers", s.multiplierForFlowers);
    r.Read(o, top, "zoneCostGrowthPerLevel", s.zoneCostGrowthPerLevel);
    r.Read(o, top, "orderTakeTime", s.orderTakeTime);
    r.ReadRecordList(o, top, "lemonadeLevels", s.lemonadeLevels, 1, ReadBeverageRow);
    r.ReadRecordList(o, top, "strawberryLevelTable", s.strawberryLevelTable, 1, ReadBeverageRow);
    r.ReadRecordList(o, top, "orangeJuiceLevels", s.orangeJuiceLevels, 1, ReadBeverageRow);
    r.Read(o, top, "yScalePerAddedStorage", s.yScalePerAddedStorage);
    r.ReadIntList(o, top, "customerSlotUpgradeCosts", s.customerSlotUpgradeCosts, 1);
    r.ReadIntList(o, top, "workerUpgradeCosts", s.workerUpgradeCosts, 1);
    r.Read(o, top, "minimumDropTimePerFruit", s.minimumDropTimePerFruit);
    r.Read(o, top, "constantOverFruitAmount", s.constantOverFruitAmount);
    r.Read(o, top, "maximumDropTimePerFruit", s.maximumDropTimePerFruit);
    r.Read(o, top, "fruitToFruitJuiceTime", s.fruitToFruitJuiceTime);
    r.Read(o, top, "timeBetweenMoneyTween", s.timeBetweenMoneyTween);
    r.Read(o, top, "zoneDisappearingDuration", s.zoneDisappearingDuration);
    r.Read(o, top, "treeGrowToPointTwoDuration", s.treeGrowToPointTwoDuration);
    r.Read(o, top, "treeGrowOriginalDuration", s.treeGrowOriginalDuration);
    r.ReadEase(o, top, "easeToPointTwo", s.easeToPointTwo);
    r.ReadEase(o, top, "EaseToOriginal", s.EaseToOriginal);
    r.ReadRecordList(o, top, "characterSpeedUpgrade", s.characterSpeedUpgrade, 1, ReadSpeedRow);
    r.ReadRecordList(o, top, "stackUpgrade", s.stackUpgrade, 1, ReadStackRow);
    r.RejectUnknownKeys(o, top);
    CheckBounds(r, "minPlayerX", s.minPlayerX, "maxPlayerX", s.maxPlayerX);
    CheckBounds(r, "minPlayerZ", s.minPlayerZ, "maxPlayerZ", s.maxPlayerZ);
    CheckBounds(r, "minSpeedOutside", s.minSpeedOutside, "maxSpeedOutside", s.maxSpeedOutside);
    CheckBounds(r, "minimumDropTimePerFruit", s.minimumDropTimePerFruit, "maximumDropTimePerFruit",
                s.maximumDropTimePerFruit);
  }
  SettingsLoadResult<GameSettings> result;
  result.outcome = r.outcome();
  result.error = r.error();
  if (r.ok()) result.settings = std::move(s);
  return result;
}

SettingsLoadResult<GameSettings> GameSettings::Load(const std::string& path) {
  const auto text = engine::FileSystem::ReadAllText(path);
  if (!text) return {SettingsLoadOutcome::FileUnreadable, {}, path + ": cannot be read (missing or not a file)"};
  return Parse(*text, path);
}

}  // namespace game
