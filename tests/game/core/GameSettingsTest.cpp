/*
 * Checks how the balance and achievement settings are read from JSON, and that the shipped files
 * make a game that can be played. Load reads a file and hands over an outcome, an error text and
 * the settings; Parse does the same from text, with a file name used in the messages. Most fault
 * tests take the shipped JSON, change one thing, dump it and parse it again, so that the change is
 * the only possible cause of the error. Other tests compare the shipped tables with each other and
 * with the limits of the save reader.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/DebugLog.h"
#include "engine/core/FileSystem.h"
#include "game/core/AchievementSettings.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveRanges.h"
#include "game/core/SaveSystem.h"
#include "game/orchard/ExplorationManager.h"
#include "support/TestWorld.h"

using game::AchievementSettings;
using game::GameSettings;
using game::SettingsLoadOutcome;
using nlohmann::json;

namespace {

// Three levels up from this source's folder is the project root. The path comes from __FILE__, so
// the tests find the assets whatever folder they run in, provided the compiler was given a full
// path. lexically_normal removes the ".." parts as text, without looking at the disk.
const std::string kAssets = (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal();
// Built from kAssets, which must stay above it: constants in one source are initialised in the
// order they are written.
const std::string kGameSettingsFile = kAssets + "/game_settings.json";
const std::string kAchievementSettingsFile = kAssets + "/achievement_settings.json";

// Needs a file that exists and holds valid JSON, since the text is dereferenced unchecked and
// parse throws on bad input.
json ShippedJson(const std::string& path) { return json::parse(*engine::FileSystem::ReadAllText(path)); }

// A settings object made in code starts with empty tables, which is a state the loader refuses for
// tables such as workerUpgradeCosts.
TEST(GameSettings, ANewAssetHasTheDocumentedDefaults) {
  const GameSettings s;
  EXPECT_EQ(s.levelEndingWaitDuration, 2.0f);
  EXPECT_EQ(s.initialPlayerSpeed, 25.0f);
  EXPECT_EQ(s.cameraDistanceChangeSpeed, 5.0f);
  EXPECT_EQ(s.orderTakeTime, 5.0f);
  EXPECT_EQ(s.minPlayerX, 0.0f);
  EXPECT_EQ(s.neededSwerveCount, 0);
  EXPECT_EQ(s.maximumDropTimePerFruit, 0.0f);
  EXPECT_TRUE(s.zoneCosts.empty() && s.lemonadeLevels.empty() && s.strawberryLevelTable.empty() &&
              s.orangeJuiceLevels.empty() && s.customerSlotUpgradeCosts.empty() && s.workerUpgradeCosts.empty() &&
              s.characterSpeedUpgrade.empty() && s.stackUpgrade.empty());
  EXPECT_EQ(s.easeToPointTwo, "OutQuad");
  const AchievementSettings a;
  EXPECT_TRUE(a.totalLemonCollectedTable.empty() && a.totalMoneySpendTable.empty());
}

TEST(GameSettings, ShippedSettingsLoadAndMakeAPlayableBalance) {
  const auto loaded = GameSettings::Load(kGameSettingsFile);
  ASSERT_TRUE(loaded.loaded()) << loaded.error;
  const GameSettings& s = loaded.settings;

  EXPECT_GE(s.customerSlotUpgradeCosts.size(), 2u) << "a second slot must be buyable";
  // Row 0 stands for having no worker, so a single row would leave nothing to buy.
  EXPECT_GE(s.workerUpgradeCosts.size(), 2u) << "a worker must be buyable";
  EXPECT_GE(s.neededSwerveCount, 1);
  EXPECT_LE(s.minSpeedOutside, s.initialPlayerSpeed);
  // The three product tables share a row type and are held to the same rules. Two rows at least
  // are asserted, as the loop compares each row with the one before it and would check nothing in
  // a shorter table. Price and cost must rise and preparing must get faster at each level, while
  // storage may stay the same.
  for (const auto* table : {&s.lemonadeLevels, &s.strawberryLevelTable, &s.orangeJuiceLevels}) {
    ASSERT_GE(table->size(), 2u);
    for (size_t i = 1; i < table->size(); ++i) {
      EXPECT_GT((*table)[i].price, (*table)[i - 1].price);
      EXPECT_GT((*table)[i].cost, (*table)[i - 1].cost);
      EXPECT_LT((*table)[i].prepareTime, (*table)[i - 1].prepareTime);
      EXPECT_GE((*table)[i].storageSize, (*table)[i - 1].storageSize);
    }
  }
  ASSERT_GE(s.characterSpeedUpgrade.size(), 2u);
  ASSERT_GE(s.stackUpgrade.size(), 2u);
  for (const auto& row : s.characterSpeedUpgrade) {
    // The boost is applied before comparing with the lower bound, but the upper bound is checked
    // against the plain speed.
    EXPECT_GE(row.characterSpeed * s.boostedPlayerSpeedMultiplier, s.minSpeedOutside);
    EXPECT_LE(row.characterSpeed, s.maxSpeedOutside);
  }

  const auto achievements = AchievementSettings::Load(kAchievementSettingsFile);
  ASSERT_TRUE(achievements.loaded()) << achievements.error;
  EXPECT_FALSE(achievements.settings.totalCustomerCameTable.empty());

  engine::DebugLog log;
  // The level sequence is read through a SaveSystem, which needs a folder and a log; a temporary
  // folder keeps the player's own saves out of it.
  testing_support::TempFolder folder;
  EXPECT_TRUE(game::SaveSystem(folder.path, log).LoadLevelSequence(kAssets + "/level_sequence.json"));
}

// The save reader's bounds are the shipped tables' own (it cannot see them), and at the
// last level number the dearest zone and its flower patch are priced without reaching
// the top of an int.
TEST(GameSettings, ShippedTablesEndWhereTheSaveReaderStops) {
  const auto loaded = GameSettings::Load(kGameSettingsFile);
  ASSERT_TRUE(loaded.loaded()) << loaded.error;
  const GameSettings& s = loaded.settings;
  // Turns a row count into the last index, as levels count from 0: ten rows end at level 9.
  const auto last = [](size_t rows) { return static_cast<int32_t>(rows) - 1; };
  EXPECT_EQ(last(s.lemonadeLevels.size()), game::kMaxTankLevel);
  EXPECT_EQ(last(s.strawberryLevelTable.size()), game::kMaxTankLevel);
  EXPECT_EQ(last(s.orangeJuiceLevels.size()), game::kMaxTankLevel);
  EXPECT_EQ(last(s.characterSpeedUpgrade.size()), game::kMaxPlayerLevel);
  EXPECT_EQ(last(s.stackUpgrade.size()), game::kMaxStackLimitLevel);
  // Slots are compared by the number of rows, not by the last index, because the first row already
  // stands for one slot. Workers start from none, so their limit is the last index. Adding a row
  // to a shipped table means raising the matching limit too.
  EXPECT_EQ(static_cast<int32_t>(s.customerSlotUpgradeCosts.size()), game::kMaxCustomerSlots);
  EXPECT_EQ(last(s.workerUpgradeCosts.size()), game::kMaxWorkerCount);

  // The last zone at the highest level number is the largest price asked for here. It must come
  // out above the plain table cost, which shows that the level number really raises it.
  const int32_t dearest = game::ExplorationManager::ZoneCost(s, last(s.zoneCosts.size()), game::kMaxLevelNumber);
  EXPECT_GT(dearest, s.zoneCosts.back());
  // The product is taken in double so that the check itself cannot overflow. Half of INT32_MAX,
  // about 1.07 billion, leaves a margin for sums made with the price.
  EXPECT_LT(static_cast<double>(dearest) * s.multiplierForFlowers, static_cast<double>(INT32_MAX) / 2);
}

// One edit of the shipped file and the message it must give.
struct BadSettingsCase {
  const char* name;
  // Works on a copy parsed anew for each test, so no case sees another's change.
  std::function<void(json&)> edit;
  // BadValue is for JSON that reads well but holds a wrong setting. NotJson covers text that
  // cannot be parsed and also a top level that is not an object.
  SettingsLoadOutcome outcome;
  std::string message;  // after "FILE: "
};
// Tests are named by their case, not by a dump of the struct's bytes.
inline void PrintTo(const BadSettingsCase& c, std::ostream* os) { *os << c.name; }

class GameSettingsErrors : public ::testing::TestWithParam<BadSettingsCase> {};

TEST_P(GameSettingsErrors, NameTheFileAndTheKey) {
  const BadSettingsCase& c = GetParam();
  json j = ShippedJson(kGameSettingsFile);
  c.edit(j);
  // No file is opened here: the second argument is only the name that the message must begin with.
  const auto result = GameSettings::Parse(j.dump(), "assets/game_settings.json");
  EXPECT_FALSE(result.loaded());
  EXPECT_EQ(result.outcome, c.outcome);
  // The whole text is compared, so a case fails if the message names another key or reports
  // anything more.
  EXPECT_EQ(result.error, "assets/game_settings.json: " + c.message);
}

// Keys are named by their path with rows counted from 0, as in "stackUpgrade[2].stackLimit" for
// the third row. The misspelt keys are added beside the right ones, so nothing is missing and only
// the unknown name can be reported. 3000000000 is a whole number but lies above the int limit of
// 2147483647, hence "out of range" and not "must be a whole number".
INSTANTIATE_TEST_SUITE_P(
    Faults, GameSettingsErrors,
    ::testing::Values(
        BadSettingsCase{"MissingTopKey", [](json& j) { j.erase("orderTakeTime"); }, SettingsLoadOutcome::BadValue,
                        R"(key "orderTakeTime" missing)"},
        BadSettingsCase{"MissingKeyInATableRow", [](json& j) { j["lemonadeLevels"][0].erase("price"); },
                        SettingsLoadOutcome::BadValue, R"(key "lemonadeLevels[0].price" missing)"},
        BadSettingsCase{"TextForANumber", [](json& j) { j["stackUpgrade"][2]["stackLimit"] = "ten"; },
                        SettingsLoadOutcome::BadValue, R"(key "stackUpgrade[2].stackLimit" must be a whole number)"},
        BadSettingsCase{"FractionForAWholeNumber", [](json& j) { j["neededSwerveCount"] = 2.5; },
                        SettingsLoadOutcome::BadValue, R"(key "neededSwerveCount" must be a whole number)"},
        BadSettingsCase{"TooLargeForAnInt", [](json& j) { j["zoneCosts"][3] = 3000000000LL; },
                        SettingsLoadOutcome::BadValue, R"(key "zoneCosts[3]" is out of range)"},
        BadSettingsCase{"NegativePrice", [](json& j) { j["orangeJuiceLevels"][1]["cost"] = -5; },
                        SettingsLoadOutcome::BadValue, R"(key "orangeJuiceLevels[1].cost" must not be negative)"},
        BadSettingsCase{"EmptyTable", [](json& j) { j["workerUpgradeCosts"] = json::array(); },
                        SettingsLoadOutcome::BadValue, R"(key "workerUpgradeCosts" must hold at least 1 entry)"},
        BadSettingsCase{"ObjectForAList", [](json& j) { j["characterSpeedUpgrade"] = json::object(); },
                        SettingsLoadOutcome::BadValue, R"(key "characterSpeedUpgrade" must be a list)"},
        BadSettingsCase{"NumberForATableRow", [](json& j) { j["strawberryLevelTable"][1] = 4; },
                        SettingsLoadOutcome::BadValue, R"(key "strawberryLevelTable[1]" must be an object)"},
        BadSettingsCase{"UnknownEasing", [](json& j) { j["EaseToOriginal"] = "OutWobble"; },
                        SettingsLoadOutcome::BadValue,
                        R"(key "EaseToOriginal" must name an easing: Linear, or In, Out or InOut followed by Sine, )"
                        R"(Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back or Bounce)"},
        BadSettingsCase{"MisspeltKey", [](json& j) { j["orderTakeTme"] = 3; }, SettingsLoadOutcome::BadValue,
                        R"(key "orderTakeTme" is not a known setting)"},
        BadSettingsCase{"MisspeltKeyInATableRow", [](json& j) { j["stackUpgrade"][0]["stackLimt"] = 3; },
                        SettingsLoadOutcome::BadValue, R"(key "stackUpgrade[0].stackLimt" is not a known setting)"},
        BadSettingsCase{"BoundsTheWrongWayRound",
                        [](json& j) {
                          // Both numbers are of the right kind and not negative; only their order
                          // is wrong, which takes a check across two keys.
                          j["minSpeedOutside"] = 30;
                          j["maxSpeedOutside"] = 10;
                        },
                        SettingsLoadOutcome::BadValue,
                        R"(key "minSpeedOutside" must not be greater than "maxSpeedOutside")"},
        BadSettingsCase{"NotAnObject",
                        [](json& j) {
                          // Dumps as [1,2], which is valid JSON but is still reported as NotJson,
                          // because the settings must be one object.
                          j = json::array({1, 2});
                        },
                        SettingsLoadOutcome::NotJson, "must hold one JSON object"}),
    [](const ::testing::TestParamInfo<BadSettingsCase>& info) { return std::string(info.param.name); });

TEST(GameSettings, MissingOrBrokenFilesStopWithTheFileNamed) {
  const auto missing = GameSettings::Load("/nonexistent/game_settings.json");
  EXPECT_EQ(missing.outcome, SettingsLoadOutcome::FileUnreadable);
  EXPECT_EQ(missing.error, "/nonexistent/game_settings.json: cannot be read (missing or not a file)");

  std::string text = *engine::FileSystem::ReadAllText(kGameSettingsFile);
  // Half the text ends inside the top object, so the parser has already passed some keys and can
  // say near which one it stopped.
  text.resize(text.size() / 2);  // cut off mid-file
  const auto cut = GameSettings::Parse(text, "assets/game_settings.json");
  EXPECT_EQ(cut.outcome, SettingsLoadOutcome::NotJson);
  // rfind with position 0 can match only at the very start, so this asks whether the message
  // begins with the text. The rest is left open because it depends on where the file was cut.
  EXPECT_EQ(cut.error.rfind("assets/game_settings.json: key \"", 0), 0u) << "where it broke: " << cut.error;
  EXPECT_NE(cut.error.find("not valid JSON"), std::string::npos) << cut.error;
  // The parser fails before it reaches a key, so the message goes straight from the file name to
  // the fault.
  EXPECT_EQ(GameSettings::Parse("nonsense", "g.json").error.rfind("g.json: not valid JSON", 0), 0u);

  const auto missingAchievements = AchievementSettings::Load("/nonexistent/achievement_settings.json");
  EXPECT_EQ(missingAchievements.outcome, SettingsLoadOutcome::FileUnreadable);
}

// A value put in as text, so that what no JSON library would write can stand there.
std::string WithRawValue(json j, const std::function<json&(json&)>& at, const std::string& raw) {
  // The marker is put where the value belongs, so the function passed in must return a reference
  // into the document it is given. The document is a copy, and the caller's stays as it was.
  at(j) = "@raw@";
  std::string text = j.dump();
  // The 7 characters are the 5 of the marker and its two quotes. Taking the quotes away as well
  // makes the raw text stand as a number, not as a string.
  text.replace(text.find("\"@raw@\""), 7, raw);
  return text;
}

TEST(GameSettings, NumbersBeyondADoubleNameTheFileAndTheKey) {
  const std::string text = WithRawValue(
      ShippedJson(kGameSettingsFile), [](json& j) -> json& { return j["lemonadeLevels"][1]["price"]; }, "1e400");
  // The largest double is about 1.8e308, so 1e400 fails while the text is being parsed. That is
  // why the outcome is NotJson and not BadValue, though the key is still named.
  const auto huge = GameSettings::Parse(text, "assets/game_settings.json");
  EXPECT_EQ(huge.outcome, SettingsLoadOutcome::NotJson);
  EXPECT_EQ(huge.error.rfind(R"(assets/game_settings.json: key "lemonadeLevels[1].price" cannot be read)", 0), 0u)
      << huge.error;

  const std::string achievements = WithRawValue(
      ShippedJson(kAchievementSettingsFile), [](json& j) -> json& { return j["totalMoneyMadeTable"][0]["prize"]; },
      "-1e400");
  // The minus sign makes no difference to the fault: the number cannot be read at all, so the
  // message is not the one for negative values.
  const auto negative = AchievementSettings::Parse(achievements, "a.json");
  EXPECT_EQ(negative.error.rfind(R"(a.json: key "totalMoneyMadeTable[0].prize" cannot be read)", 0), 0u)
      << negative.error;
}

TEST(GameSettings, ABrokenDeepFileGivesAShortErrorThatNamesTheFile) {
  // Found by fuzzing: the key path of a parse error was as long as the nesting was deep.
  const auto deep = GameSettings::Parse(R"({"zoneCosts": )" + std::string(100000, '[') + ":", "g.json");
  // The prefix stops without the closing quote because the path may go on after it. A failure
  // prints only the first 100 characters, so that a long message cannot flood the output.
  EXPECT_EQ(deep.error.rfind(R"(g.json: key "zoneCosts[0][0])", 0), 0u) << deep.error.substr(0, 100);
  // Written out in full, 100000 levels at three characters for each "[0]" would make a path of
  // 300000 characters.
  EXPECT_LT(deep.error.size(), 600u);
}

TEST(GameSettings, AWholeNumberMayBeWrittenWithAFraction) {
  json j = ShippedJson(kGameSettingsFile);
  // Dumped as 3.0, which JSON libraries read as a floating number. It is accepted because its
  // fraction is zero, whereas 2.5 for the same key is refused.
  j["neededSwerveCount"] = 3.0;
  const auto result = GameSettings::Parse(j.dump(), "g.json");
  ASSERT_TRUE(result.loaded()) << result.error;
  EXPECT_EQ(result.settings.neededSwerveCount, 3);
}

TEST(AchievementSettings, EmptyTablesLoadButMissingOrBadKeysNameTheKey) {
  json j = ShippedJson(kAchievementSettingsFile);
  // Achievement tables may be empty, unlike the upgrade tables of the game settings.
  j["totalAppleJuiceSoldTable"] = json::array();
  const auto empty = AchievementSettings::Parse(j.dump(), "a.json");
  ASSERT_TRUE(empty.loaded()) << empty.error;
  EXPECT_TRUE(empty.settings.totalAppleJuiceSoldTable.empty());
  // The neighbouring table must keep all its rows, which shows that an empty one does not disturb
  // the rest.
  EXPECT_EQ(empty.settings.totalLemonCollectedTable.size(),
            ShippedJson(kAchievementSettingsFile)["totalLemonCollectedTable"].size());

  // The table emptied above is still empty in this document, but as that is allowed, the missing
  // key is the only error.
  j.erase("totalMoneySpendTable");
  EXPECT_EQ(AchievementSettings::Parse(j.dump(), "a.json").error, R"(a.json: key "totalMoneySpendTable" missing)");
  // Read afresh, because the document above has lost a key and would report that instead of the
  // negative prize.
  j = ShippedJson(kAchievementSettingsFile);
  j["totalCustomerCameTable"][1]["prize"] = -1;
  EXPECT_EQ(AchievementSettings::Parse(j.dump(), "a.json").error,
            R"(a.json: key "totalCustomerCameTable[1].prize" must not be negative)");
}

}  // namespace
