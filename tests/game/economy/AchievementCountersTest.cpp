/*
 * Starts the game from a chosen save record and checks what the counter calls do to the record
 * held in memory and to the save file. A test fills a SaveData, BootWith launches with it and
 * hands back the counters, and ReadSave then shows what reached the file. The launch has to come
 * first, because the counters are looked up in the world it starts.
 */
#include <cstdint>
#include <limits>

#include "game/core/EventManager.h"
#include "game/economy/AchievementManagerSingleton.h"
#include "support/GameFixture.h"

using testing_support::GameFixture;

namespace {

class AchievementCountersTest : public GameFixture {
 protected:
  game::AchievementManagerSingleton& BootWith(const game::SaveData& start) {
    LaunchWith(start);
    auto* counters = game::AchievementManagerSingleton::Instance(*world);
    EXPECT_NE(counters, nullptr);
    return *counters;
  }
};

TEST_F(AchievementCountersTest, EachCountChangesItsOwnFieldOfTheRecordTheGameHolds) {
  game::SaveData start;
  start.totalFruitCollected = {3, 2, 1};
  start.totalCustomerCame = 7;
  start.coin = 40;
  game::AchievementManagerSingleton& counters = BootWith(start);
  for (int i = 0; i < 5; ++i) {
    // Each pass counts first and lets the foreign write follow, so the next count always meets a
    // file that disagrees with the held record.
    counters.TotalFruitCollected(1);
    // Someone else writes the file between counts: the game does not read it back.
    game::SaveData other = ReadSave();
    other.coin = 100 + i;
    WriteSave(other);
  }
  // The loop ends on a foreign write that leaves 104 coins in the file. This last count writes the
  // held record over it, which is why 40 is expected below.
  counters.TotalCustomerCame();
  const game::SaveData saved = ReadSave();
  // Only index 1 was counted: 2 plus five counts gives 7, while the 3 and 1 beside it must not
  // move.
  EXPECT_EQ(saved.totalFruitCollected, (std::array<int32_t, 3>{3, 7, 1}));
  EXPECT_EQ(saved.totalCustomerCame, 8);
  EXPECT_EQ(saved.coin, 40);
}

TEST_F(AchievementCountersTest, TheCounterOverridesItsFieldAndAFreeStepStillRewritesTheFile) {
  game::SaveData start;
  start.totalMoneySpend = 50;
  game::AchievementManagerSingleton& counters = BootWith(start);
  game::SaveData tampered = ReadSave();
  tampered.totalMoneySpend = 999;
  WriteSave(tampered);
  // Adding zero changes no total but still writes, so the held 50 replaces the 999. The later 20
  // then gives 70; had the file been read back, it would give 1019.
  counters.TotalMoneySpend(0);
  EXPECT_EQ(ReadSave().totalMoneySpend, 50);
  counters.TotalMoneySpend(20);
  counters.TotalTrashedFruit();
  EXPECT_EQ(ReadSave().totalMoneySpend, 70);
  EXPECT_EQ(ReadSave().totalTrashedFruit, 1);
}

TEST_F(AchievementCountersTest, CountsAndTheBalanceAtTheirLimitStayThereInsteadOfWrappingRound) {
  // Every count starts at the largest int32_t, where one more step would overflow a signed
  // integer.
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  game::SaveData start;
  start.totalFruitCollected = {kMost, 0, 0};
  start.totalFruitJuiceSold = {kMost, 0, 0};
  start.totalCustomerCame = kMost;
  start.totalMoneyMade = kMost;
  start.totalMoneySpend = kMost;
  start.totalTrashedFruit = kMost;
  start.coin = kMost;
  game::AchievementManagerSingleton& counters = BootWith(start);
  counters.TotalFruitCollected(0);
  counters.TotalFruitJuiceSold(0);
  counters.TotalCustomerCame();
  counters.TotalMoneyMade(5);
  counters.TotalMoneySpend(5);
  counters.TotalTrashedFruit();
  // The coin balance is raised through the coin event, not through a counter, so its limit needs
  // this separate call.
  world->system<game::EventManager>().OnCoinCollected(5);
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.totalFruitCollected[0], kMost);
  EXPECT_EQ(saved.totalFruitJuiceSold[0], kMost);
  EXPECT_EQ(saved.totalCustomerCame, kMost);
  EXPECT_EQ(saved.totalMoneyMade, kMost);
  EXPECT_EQ(saved.totalMoneySpend, kMost);
  EXPECT_EQ(saved.totalTrashedFruit, kMost);
  EXPECT_EQ(saved.coin, kMost) << "a full balance stays full";
}

TEST_F(AchievementCountersTest, MoneyMadeKeepsItsSavedValueThroughSales) {
  game::SaveData start;
  start.totalMoneyMade = 40;
  start.totalFruitJuiceSold = {1, 0, 0};
  game::AchievementManagerSingleton& counters = BootWith(start);
  auto& events = world->system<game::EventManager>();
  // Three sales bring 18 coins. If sales fed the total it would read 58, not 40, while the sold
  // count does rise from 1 to 4.
  for (int i = 0; i < 3; ++i) {
    events.OnCoinCollected(6);
    counters.TotalFruitJuiceSold(0);
  }
  EXPECT_EQ(ReadSave().totalMoneyMade, 40);
  EXPECT_EQ(ReadSave().totalFruitJuiceSold[0], 4);
  EXPECT_EQ(counters.totalMoneyMade(), 40);
}

TEST_F(AchievementCountersTest, AFruitIndexOutsideTheKindsIsRefusedAndNothingIsWritten) {
  game::AchievementManagerSingleton& counters = BootWith({});
  const game::SaveData before = ReadSave();
  // Valid indices are 0 to 2, so 3 is the first one past the end and -1 the last one before the
  // start.
  counters.TotalFruitCollected(3);
  counters.TotalFruitJuiceSold(-1);
  // Comparing whole records also catches a stray write into a neighbouring field.
  EXPECT_EQ(ReadSave(), before);
  EXPECT_EQ(counters.totalFruitCollected(), (std::array<int32_t, 3>{0, 0, 0}));
}

}  // namespace
