/*
 * Turns JSON text into the balance settings, driven by a table instead of one call per setting.
 * Load reads the file and passes its text to Parse, which walks kKeys and lets the type of each
 * field choose the ReadInto overload that reads it. One SettingsReader goes through all these
 * steps and carries the outcome and the error. Checks between pairs of bounds come last, and the
 * record is handed out only if the reader found no fault.
 */
#include "game/core/GameSettings.h"

#include <string>
#include <variant>
#include <vector>

#include "engine/core/FileSystem.h"
#include "game/core/SettingsReader.h"

namespace game {

namespace {

using nlohmann::json;

// The row readers pass no range, so the reader's default applies to their values, unlike the
// top-level numbers, which take theirs from kKeys.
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

// One top-level key and the field it fills. The keys are read in this order, and the
// first fault found is the one reported.
using Field = std::variant<float GameSettings::*, int32_t GameSettings::*, std::vector<int32_t> GameSettings::*,
                           std::string GameSettings::*, std::vector<GameSettings::BeverageDatas> GameSettings::*,
                           std::vector<GameSettings::CharacterSpeed> GameSettings::*,
                           std::vector<GameSettings::StackUpgrade> GameSettings::*>;

// Ties a JSON key to the member it fills. The range counts only for float and int32_t fields; the
// ReadInto overloads for lists and easings do not pass it on.
struct Key {
  const char* name;
  Field field;
  ValueRange range = ValueRange::NotNegative;
};

// Only the four player position bounds may be negative; the other plain numbers keep the
// NotNegative default. A new setting needs a field in GameSettings and an entry here, and a type
// that Field does not list yet also needs an alternative there and a ReadInto overload.
const Key kKeys[] = {
    {"levelEndingWaitDuration", &GameSettings::levelEndingWaitDuration},
    {"clickDragThresholdDistance", &GameSettings::clickDragThresholdDistance},
    {"minPlayerX", &GameSettings::minPlayerX, ValueRange::Any},
    {"maxPlayerX", &GameSettings::maxPlayerX, ValueRange::Any},
    {"minPlayerZ", &GameSettings::minPlayerZ, ValueRange::Any},
    {"maxPlayerZ", &GameSettings::maxPlayerZ, ValueRange::Any},
    {"initialPlayerSpeed", &GameSettings::initialPlayerSpeed},
    {"boostedPlayerSpeedMultiplier", &GameSettings::boostedPlayerSpeedMultiplier},
    {"maxSpeedOutside", &GameSettings::maxSpeedOutside},
    {"minSpeedOutside", &GameSettings::minSpeedOutside},
    {"cameraDistanceChangeSpeed", &GameSettings::cameraDistanceChangeSpeed},
    {"neededSwerveDistance", &GameSettings::neededSwerveDistance},
    {"neededSwerveCount", &GameSettings::neededSwerveCount},
    {"zoneCosts", &GameSettings::zoneCosts},
    {"multiplierForFlowers", &GameSettings::multiplierForFlowers},
    {"zoneCostGrowthPerLevel", &GameSettings::zoneCostGrowthPerLevel},
    {"orderTakeTime", &GameSettings::orderTakeTime},
    {"lemonadeLevels", &GameSettings::lemonadeLevels},
    {"strawberryLevelTable", &GameSettings::strawberryLevelTable},
    {"orangeJuiceLevels", &GameSettings::orangeJuiceLevels},
    {"yScalePerAddedStorage", &GameSettings::yScalePerAddedStorage},
    {"customerSlotUpgradeCosts", &GameSettings::customerSlotUpgradeCosts},
    {"workerUpgradeCosts", &GameSettings::workerUpgradeCosts},
    {"minimumDropTimePerFruit", &GameSettings::minimumDropTimePerFruit},
    {"constantOverFruitAmount", &GameSettings::constantOverFruitAmount},
    {"maximumDropTimePerFruit", &GameSettings::maximumDropTimePerFruit},
    {"fruitToFruitJuiceTime", &GameSettings::fruitToFruitJuiceTime},
    {"timeBetweenMoneyTween", &GameSettings::timeBetweenMoneyTween},
    {"zoneDisappearingDuration", &GameSettings::zoneDisappearingDuration},
    {"treeGrowToPointTwoDuration", &GameSettings::treeGrowToPointTwoDuration},
    {"treeGrowOriginalDuration", &GameSettings::treeGrowOriginalDuration},
    {"easeToPointTwo", &GameSettings::easeToPointTwo},
    {"EaseToOriginal", &GameSettings::EaseToOriginal},
    {"characterSpeedUpgrade", &GameSettings::characterSpeedUpgrade},
    {"stackUpgrade", &GameSettings::stackUpgrade},
};

// Every list needs an entry; a text field names an easing.
void ReadInto(SettingsReader& r, const json& o, const Key& key, float& out) { r.Read(o, {}, key.name, out, key.range); }
void ReadInto(SettingsReader& r, const json& o, const Key& key, int32_t& out) {
  r.Read(o, {}, key.name, out, key.range);
}
// The 1 is the least number of entries: an empty "zoneCosts" list is a fault, and Parse then
// returns no settings.
void ReadInto(SettingsReader& r, const json& o, const Key& key, std::vector<int32_t>& out) {
  r.ReadIntList(o, {}, key.name, out, 1);
}
void ReadInto(SettingsReader& r, const json& o, const Key& key, std::string& out) { r.ReadEase(o, {}, key.name, out); }
// The three tank tables share this row type, so they all arrive here and are read by
// ReadBeverageRow.
void ReadInto(SettingsReader& r, const json& o, const Key& key, std::vector<GameSettings::BeverageDatas>& out) {
  r.ReadRecordList(o, {}, key.name, out, 1, ReadBeverageRow);
}
void ReadInto(SettingsReader& r, const json& o, const Key& key, std::vector<GameSettings::CharacterSpeed>& out) {
  r.ReadRecordList(o, {}, key.name, out, 1, ReadSpeedRow);
}
void ReadInto(SettingsReader& r, const json& o, const Key& key, std::vector<GameSettings::StackUpgrade>& out) {
  r.ReadRecordList(o, {}, key.name, out, 1, ReadStackRow);
}

// A lower bound above its upper bound would make every clamp between them meaningless.
void CheckBounds(SettingsReader& r, const char* minKey, float minValue, const char* maxKey, float maxValue) {
  // Skipped once a fault is known, so the first one stays the one reported and fields that were
  // not filled are not compared. Equal bounds pass: 3 and 3 is accepted, while a minimum of 4 with
  // a maximum of 3 fails under the minimum's key.
  if (r.ok() && minValue > maxValue) r.Fail(minKey, std::string("must not be greater than \"") + maxKey + "\"");
}

}  // namespace

SettingsLoadResult<GameSettings> GameSettings::Parse(std::string_view text, const std::string& fileName) {
  SettingsReader r(fileName);
  GameSettings s;
  // When Open gives null, no key or bound is looked at, and the outcome and error below come from
  // the reader as Open left it.
  if (const json* root = r.Open(text)) {
    const json& o = *root;
    const std::string top;
    // The visit unpacks the member pointer, so s.*field has the field's own type and overload
    // resolution picks the reader. For "zoneCosts" that is a vector of int32_t, which leads to
    // ReadIntList.
    for (const Key& key : kKeys) std::visit([&](auto field) { ReadInto(r, o, key, s.*field); }, key.field);
    r.RejectUnknownKeys(o, top);
    // Bounds are compared only after the loop, when both sides hold their values from the text and
    // not the defaults.
    CheckBounds(r, "minPlayerX", s.minPlayerX, "maxPlayerX", s.maxPlayerX);
    CheckBounds(r, "minPlayerZ", s.minPlayerZ, "maxPlayerZ", s.maxPlayerZ);
    CheckBounds(r, "minSpeedOutside", s.minSpeedOutside, "maxSpeedOutside", s.maxSpeedOutside);
    CheckBounds(r, "minimumDropTimePerFruit", s.minimumDropTimePerFruit, "maximumDropTimePerFruit",
                s.maximumDropTimePerFruit);
  }
  SettingsLoadResult<GameSettings> result;
  result.outcome = r.outcome();
  result.error = r.error();
  // After a fault the local record is dropped, so a caller never receives settings that are half
  // from the text and half defaults.
  if (r.ok()) result.settings = std::move(s);
  return result;
}

SettingsLoadResult<GameSettings> GameSettings::Load(const std::string& path) {
  const auto text = engine::FileSystem::ReadAllText(path);
  // Reported apart from faults in the text, as Parse is not called; otherwise the path also
  // becomes the label in Parse's messages.
  if (!text) return {SettingsLoadOutcome::FileUnreadable, {}, path + ": cannot be read (missing or not a file)"};
  return Parse(*text, path);
}

}  // namespace game
