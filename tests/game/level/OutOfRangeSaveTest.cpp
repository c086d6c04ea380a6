// Save files that hold numbers of the right type which the game can never produce,
// played through a running level: the value is repaired as the game starts (the file
// as it was kept aside), play goes on without overflowing, and the next start finds
// nothing more to repair.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveRanges.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/orchard/ExplorationManager.h"
#include "game/orchard/NewTree.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/store/Coin.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerSlot.h"
#include "support/EverythingDoneSave.h"
#include "support/GameFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
constexpr int32_t kStartCoins = 500;
constexpr int32_t kTip = 7;

// The keys a file sets to values of its own, as they are written in it.
using FileValues = std::vector<std::pair<const char*, std::string>>;

// The record's text with each named key's value replaced by the text given.
std::string WithValues(const game::SaveData& record, const FileValues& values) {
  std::string text = record.ToJson();
  for (const auto& [key, value] : values) {
    const std::string name = std::string("\"") + key + "\":";
    const size_t at = text.find(name) + name.size();
    const size_t end = text[at] == '[' ? text.find(']', at) + 1 : text.find_first_of(",}", at);
    text.replace(at, end - at, value);
  }
  return text;
}

class OutOfRangeSave : public testing_support::GameFixture {
 protected:
  std::string original;

  // The file as someone other than the game left it.
  void WriteFile(const std::string& text) {
    original = text;
    engine::FileSystem::WriteAllText(savePath() + ".other", text);
    fs::rename(savePath() + ".other", savePath());
  }
  std::string FileText(const std::string& path) const { return engine::FileSystem::ReadAllText(path).value_or(""); }

  game::ExplorationManager& exploration() { return *world->FindObjectOfType<game::ExplorationManager>(); }
  game::NewTree& FirstLockedZone() {
    for (game::NewTree* zone : exploration().lockedZones)
      if (zone && !zone->isUnlocked()) return *zone;
    ADD_FAILURE() << "no locked zone";
    return *exploration().lockedZones.front();
  }

  // A tip of kTip on the first seat's pile, picked up; then a few coins paid towards the first locked zone.
  void PlayALittle() {
    game::CoinCollection* pile = world->FindObjectsOfType<game::CustomerSlot>().at(0)->GetCoinCollection();
    ASSERT_NE(pile, nullptr);
    game::Coin* coin = pile->GetCoin();
    ASSERT_NE(coin, nullptr);
    coin->AssignValue(kTip);
    pile->AddCoin(coin);
    pile->CollectCoins();
    Step(2);
    game::NewTree& zone = FirstLockedZone();
    zone.OnZoneTriggered(nullptr);
    Step(8);  // a coin a frame: a few coins, short of the price
    zone.OnZoneExit(nullptr);
    Step(2);
  }

  // The file was repaired once, naming the key, with the original kept aside; a
  // second start repairs nothing and keeps nothing more aside.
  void ExpectRepairedOnceNaming(const char* key) {
    EXPECT_EQ(FileText(savePath() + ".corrupt"), original) << "the file as it was, kept aside";
    EXPECT_TRUE(world->log().Contains("repaired:"));
    EXPECT_TRUE(world->log().Contains(std::string("\"") + key));
    EXPECT_EQ(game::SaveData::FromJson(FileText(savePath())).outcome, game::SaveTextOutcome::Intact);
    const game::SaveData before = ReadSave();
    Restart();
    Step(4);
    EXPECT_FALSE(world->log().Contains("repaired:")) << "the record written back is one of the game's own";
    EXPECT_FALSE(fs::exists(savePath() + ".corrupt.1"));
    EXPECT_EQ(ReadSave(), before);
  }
};

struct RepairCase {
  const char* name;
  FileValues values;
  std::function<void(const game::SaveData&)> check;  // the file after a little play
};
inline void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

class OutOfRangeSaveRepair : public OutOfRangeSave, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(OutOfRangeSaveRepair, IsRepairedAtTheStartAndPlayGoesOnWithTheRepairedValue) {
  const RepairCase& c = GetParam();
  game::SaveData start;
  start.coin = kStartCoins;
  start.tutorialStage = game::kTutorialStageOfANewLevel;
  WriteFile(WithValues(start, c.values));
  Launch();
  Step(4);
  ASSERT_EQ(world->scenes().activeSceneName().rfind("Level", 0), 0u) << world->scenes().activeSceneName();
  PlayALittle();
  const game::SaveData saved = ReadSave();
  int32_t paid = 0;
  for (int32_t p : saved.paidMoneyForZones) paid += p;
  EXPECT_GT(paid, 0) << "the zone took coins";
  EXPECT_EQ(saved.coin + paid, kStartCoins + kTip) << "paid from the balance, coin for coin";
  c.check(saved);
  ExpectRepairedOnceNaming(c.values.front().first);
}

INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRangeSaveRepair,
    ::testing::Values(RepairCase{"LevelNumberAtTheTopOfTheInts",
                                 {{"levelNumber", "2147483647"}},
                                 [](const game::SaveData& s) { EXPECT_EQ(s.levelNumber, game::kMaxLevelNumber); }},
                      RepairCase{"LevelNumberBelowOne",
                                 {{"levelNumber", "-2147483648"}},
                                 [](const game::SaveData& s) { EXPECT_EQ(s.levelNumber, 1); }},
                      RepairCase{"LastPlayedUniqueLevelPastTheScenes",
                                 {{"lastPlayedUniqueLevel", "2147483647"}},
                                 // Repaired to the last scene, then set to the level the session plays (level 1).
                                 [](const game::SaveData& s) { EXPECT_EQ(s.lastPlayedUniqueLevel, 1); }},
                      RepairCase{"TutorialStagePastTheLast",
                                 {{"tutorialStage", "99"}},
                                 [](const game::SaveData& s) { EXPECT_EQ(s.tutorialStage, game::kLastTutorialStage); }},
                      RepairCase{"TutorialStageAtTheTopOfTheInts",
                                 {{"tutorialStage", "2147483647"}},
                                 [](const game::SaveData& s) { EXPECT_EQ(s.tutorialStage, game::kLastTutorialStage); }},
                      RepairCase{"PlayTimeBeyondAnyPlayer",
                                 {{"playTime", "3e30"}},
                                 [](const game::SaveData& s) { EXPECT_EQ(s.playTime, game::kMaxPlayTimeSeconds); }},
                      RepairCase{"PlayTimeBelowZero",
                                 {{"playTime", "-5"}},
                                 [](const game::SaveData& s) { EXPECT_EQ(s.playTime, 0.0f); }},
                      // The zone payment writes the upgrade levels back, as play holds them.
                      RepairCase{"UpgradeLevelsPastTheirTables",
                                 {{"strawberryLevel", "1000"},
                                  {"lemonadeLevel", "1000"},
                                  {"orangeLevel", "1000"},
                                  {"playerLevel", "1000"},
                                  {"stackLimitLevel", "1000"},
                                  {"customerSlotsCount", "1000"},
                                  {"workerCount", "1000"}},
                                 [](const game::SaveData& s) {
                                   EXPECT_EQ(s.strawberryLevel, game::kMaxTankLevel);
                                   EXPECT_EQ(s.lemonadeLevel, game::kMaxTankLevel);
                                   EXPECT_EQ(s.orangeLevel, game::kMaxTankLevel);
                                   EXPECT_EQ(s.playerLevel, game::kMaxPlayerLevel);
                                   EXPECT_EQ(s.stackLimitLevel, game::kMaxStackLimitLevel);
                                   EXPECT_EQ(s.customerSlotsCount, game::kMaxCustomerSlots);
                                   EXPECT_EQ(s.workerCount, game::kMaxWorkerCount);
                                 }},
                      RepairCase{"UpgradeLevelsBelowTheirTables",
                                 {{"strawberryLevel", "-3"},
                                  {"lemonadeLevel", "-3"},
                                  {"orangeLevel", "-3"},
                                  {"playerLevel", "-3"},
                                  {"stackLimitLevel", "-3"},
                                  {"customerSlotsCount", "-3"},
                                  {"workerCount", "-3"}},
                                 [](const game::SaveData& s) {
                                   EXPECT_EQ(s.strawberryLevel, 0);
                                   EXPECT_EQ(s.lemonadeLevel, 0);
                                   EXPECT_EQ(s.orangeLevel, 0);
                                   EXPECT_EQ(s.playerLevel, 0);
                                   EXPECT_EQ(s.stackLimitLevel, 0);
                                   EXPECT_EQ(s.customerSlotsCount, 1);
                                   EXPECT_EQ(s.workerCount, 0);
                                 }},
                      RepairCase{"PaidTowardsZonesBelowZero",
                                 {{"paidMoneyForZones",
                                   "[-2147483648,-2147483648,-2147483648,-2147483648,-2147483648,-2147483648,"
                                   "-2147483648,-2147483648,-5,-5,-5,-5,-5,-5,-5,-5]"}},
                                 [](const game::SaveData& s) {
                                   for (int32_t p : s.paidMoneyForZones) EXPECT_GE(p, 0);
                                 }},
                      // Lifetime counters only grow from 0: a negative one is no count of this game's.
                      RepairCase{"CountersBelowZero",
                                 {{"totalFruitCollected", "[-1,-1,-1]"},
                                  {"totalFruitJuiceSold", "[-2147483648,0,0]"},
                                  {"totalCustomerCame", "-1"},
                                  {"totalMoneyMade", "-1"},
                                  {"totalMoneySpend", "-2147483648"},
                                  {"totalTrashedFruit", "-1"}},
                                 [](const game::SaveData& s) {
                                   EXPECT_EQ(s.totalFruitCollected, (std::array<int32_t, 3>{0, 0, 0}));
                                   EXPECT_EQ(s.totalFruitJuiceSold[0], 0);
                                   EXPECT_EQ(s.totalCustomerCame, 0);
                                   EXPECT_EQ(s.totalMoneySpend, 0);
                                 }}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.name); });

// The level number at the top of the ints: repaired to the last level number, where
// the prices still fit (no zone or flower patch at the top of an int), and finishing
// that level plays it again instead of overflowing into a level that has no scene.
TEST_F(OutOfRangeSave, TheLastLevelNumberIsPricedInRangeAndFinishingItStaysOnIt) {
  game::SaveData done = testing_support::EverythingDoneSave();
  done.zonesOpened[0] = false;  // one zone to price; the dock needs every zone, so it opens once this one is paid
  done.coin = kMost;
  WriteFile(WithValues(done, {{"levelNumber", "2147483647"}}));
  Launch();
  Step(4);
  EXPECT_EQ(ReadSave().levelNumber, game::kMaxLevelNumber);
  const game::GameSettings& settings = content->assets().settings;
  game::NewTree& zone = *exploration().lockedZones.at(0);
  ASSERT_FALSE(zone.isUnlocked());
  EXPECT_EQ(zone.cost,
            game::ExplorationManager::ZoneCost(settings, exploration().openZoneCount(), game::kMaxLevelNumber));
  EXPECT_LT(static_cast<double>(zone.cost) * settings.multiplierForFlowers, static_cast<double>(kMost))
      << "the price and its flower patch's bonus are not cut at the top";

  // Pay the zone in full; the dock opens.
  zone.OnZoneTriggered(nullptr);
  for (int i = 0; i < 60 * 64 && !zone.isUnlocked(); ++i) {
    zone.paidMoney = std::max(zone.paidMoney, zone.cost - 8);  // the last few coins, not millions of frames
    Step();
  }
  ASSERT_TRUE(zone.isUnlocked());
  StepSeconds(2.0);
  ASSERT_TRUE(exploration().isDockOpen());

  world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
  StepSeconds(2.0);
  auto* player = world->FindObjectOfType<game::JoystickPlayerMovementController>();
  engine::SceneObject* exit = world->Find(content::names::kLevelExit);
  ASSERT_TRUE(player && exit);
  player->transform().SetPosition(exit->transform().position() + engine::Vector3{0.0f, 0.5f, 0.0f});
  StepSeconds(settings.levelEndingWaitDuration + 6.5);
  engine::SceneObject* next = world->Find(content::names::kNextButton);
  ASSERT_NE(next, nullptr) << "the level-complete screen shows";
  ASSERT_EQ(next->GetComponent<engine::Button>()->Click(), engine::ClickOutcome::Clicked);
  StepSeconds(2.5);
  Step(4);

  EXPECT_EQ(world->scenes().activeSceneName().rfind("Level", 0), 0u) << world->scenes().activeSceneName();
  EXPECT_FALSE(world->log().Contains("No scene"));
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.levelNumber, game::kMaxLevelNumber) << "the last level number plays on as itself";
  EXPECT_EQ(saved.coin, 0) << "a fresh level";
  ExpectRepairedOnceNaming("levelNumber");
}

// A zone paid beyond its price (more than any price of the save's level) opens as
// paid in full when the player comes to it, and takes no coin for it; what was paid
// is held at the price, whatever the file says.
TEST_F(OutOfRangeSave, APaymentBeyondTheZonesPriceIsHeldAtThePriceAndOpensItWithoutAnotherCoin) {
  game::SaveData start;
  start.coin = kStartCoins;
  start.tutorialStage = game::kTutorialStageOfANewLevel;
  start.paidMoneyForZones[0] = kMost;
  WriteFile(start.ToJson());
  Launch();
  Step(4);
  game::NewTree& zone = *exploration().lockedZones.at(0);
  ASSERT_FALSE(zone.isUnlocked());
  EXPECT_EQ(zone.paidMoney, zone.cost);
  EXPECT_TRUE(world->log().Contains("Zone 0"));
  zone.OnZoneTriggered(nullptr);
  StepSeconds(2.0);
  EXPECT_TRUE(zone.isUnlocked());
  EXPECT_GE(ReadSave().coin, kStartCoins) << "no coin paid (a flower patch pays its bonus)";
  EXPECT_TRUE(ReadSave().zonesOpened[0]);

  // Whatever a zone is told it holds and costs, its label and its payments keep inside the ints.
  game::NewTree& other = FirstLockedZone();
  other.OnZoneTriggered(nullptr);
  for (int32_t held : {kLeast, kLeast + 1, -1, kMost}) {
    other.paidMoney = held;
    other.SetCost(kMost);
    other.CheckMoneyEnough();
    Step(2);
    EXPECT_GE(other.paidMoney, held);
  }
  EXPECT_TRUE(other.isUnlocked() || other.paidMoney == kMost);
}

}  // namespace
