/*
 * Follows purchases from the shop button, or from the manager's buy methods, to the save, the
 * balance and the analytics lines. A test boots the level from a chosen save, which also opens the
 * player's upgrade panel, then buys and reads the save back. A step the balance covers is paid at
 * once; otherwise the button asks for an ad, and the level rises when the test itself calls the
 * reward callback stored by the ad manager.
 */
#include <string>

#include "content/ObjectNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/core/EventManager.h"
#include "game/economy/UpgradeManager.h"
#include "support/GameFixture.h"
#include "support/PriceTexts.h"
#include "support/ShopButtons.h"

using namespace engine;
using testing_support::GameFixture;
using testing_support::kFree;
using testing_support::kMoney;

namespace {

// Purchases through the player upgrade panel of the real level scene.
class UpgradePurchaseTest : public GameFixture {
 protected:
  game::UpgradeManager* upgrades = nullptr;

  void BootWith(const game::SaveData& start) {
    LaunchWith(start);
    upgrades = world->FindObjectOfType<game::UpgradeManager>();
    ASSERT_NE(upgrades, nullptr);
    OpenPlayerUpgrades();
  }
  // The buy button and price of a row of the panel ("SpeedRow", "StackRow").
  Button* BuyButton(const char* row) {
    Button* b = testing_support::RowBuyButton(*world, row);
    if (!b) ADD_FAILURE() << "no row " << row;
    return b;
  }
  ClickOutcome Buy(const char* row) {
    Button* b = BuyButton(row);
    return b ? b->Click() : ClickOutcome::Inactive;
  }
  std::string Price(const char* row) {
    Button* b = BuyButton(row);
    return b ? testing_support::CaptionText(*b) : "<none>";
  }
  // The search resumes one character after each match. Expecting exactly 1 shows that an event was
  // sent, and not sent twice.
  size_t Count(const std::string& text) const {
    const std::string lines = AnalyticsLines();
    size_t n = 0;
    for (size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1)) ++n;
    return n;
  }
};

TEST_F(UpgradePurchaseTest, AFreshSaveShowsTheFreeLabelsAndABalanceEqualToTheCostBuysWithCoins) {
  BootWith({});
  EXPECT_EQ(Price(content::names::kSpeedRow), kFree);
  EXPECT_EQ(Price(content::names::kStackRow), kFree);

  world->system<game::EventManager>().OnCoinCollected(40);
  EXPECT_EQ(Price(content::names::kStackRow), kMoney + "40") << "the stack's next step costs exactly the balance";
  EXPECT_EQ(Buy(content::names::kStackRow), ClickOutcome::Clicked);
  // Read with no frame in between, so the click itself must have written the level, the balance
  // and the spending.
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.stackLimitLevel, 1);
  EXPECT_EQ(saved.coin, 0);
  EXPECT_EQ(saved.totalMoneySpend, 40);
  EXPECT_EQ(upgrades->GetStackLevel(), 1);
  EXPECT_EQ(Price(content::names::kStackRow), kFree) << "the rows follow the new balance before the click returns";
  EXPECT_EQ(Count(R"("progression01":"stack_upgrade","progression02":"1","progression03":"1")"), 1u)
      << AnalyticsLines();
}

TEST_F(UpgradePurchaseTest, SpeedThroughAnAdReportsTheOldLevelAndIsSavedFreeWhenTheRewardComes) {
  game::SaveData start;
  start.coin = 10;
  start.totalMoneySpend = 5;
  BootWith(start);
  // 10 coins do not cover the speed step, so this click takes the ad route. Its event is sent
  // before the reward and therefore carries level 0.
  Buy(content::names::kSpeedRow);
  EXPECT_EQ(upgrades->GetPlayerSpeedLevel(), 0) << "nothing until the reward";
  EXPECT_EQ(Count(R"("progression01":"speed_upgrade","progression02":"1","progression03":"0")"), 1u)
      << AnalyticsLines();

  auto& ads = game::AdManager::Instance(*world);
  ASSERT_TRUE(ads.storedOnWatched());
  // The first pair of parentheses fetches the stored callback and the second calls it, standing in
  // for an ad watched to the end.
  ads.storedOnWatched()();
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.playerLevel, 1);
  EXPECT_EQ(saved.coin, 10);
  EXPECT_EQ(saved.totalMoneySpend, 5) << "a free step adds nothing to the spending";
  EXPECT_EQ(upgrades->GetPlayerSpeedLevel(), 1);
}

TEST_F(UpgradePurchaseTest, ARewardThatArrivesAfterTheLevelIsGoneGrantsNothing) {
  BootWith({});
  Buy(content::names::kStackRow);
  // Retrying replaces the level while the ad manager still holds the callback. The manager found
  // at boot belongs to the old level, so from here on the test looks at the save and not at that
  // pointer.
  world->system<game::EventManager>().OnRetryClicked();
  Step(4);
  auto& ads = game::AdManager::Instance(*world);
  ASSERT_TRUE(ads.storedOnWatched());
  ads.storedOnWatched()();
  EXPECT_EQ(ReadSave().stackLimitLevel, 0);
}

TEST_F(UpgradePurchaseTest, InStorePurchasesPayOrGoFreeAndCarryTheirIds) {
  game::SaveData start;
  start.coin = 200;
  BootWith(start);
  // False pays and true is free: lemonade costs 30 and the worker 120, so 50 of the 200 coins
  // remain, and the free slot adds nothing to the 150 spent. Slots start at 1, which is why the
  // slot event carries 2.
  upgrades->BuyLemonadeLevelUpgrade(false);
  upgrades->BuyCustomerUpgrade(true);
  upgrades->BuyWorker(false);
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.lemonadeLevel, 1);
  EXPECT_EQ(saved.customerSlotsCount, 2);
  EXPECT_EQ(saved.workerCount, 1);
  EXPECT_EQ(saved.coin, 200 - 30 - 120);
  EXPECT_EQ(saved.totalMoneySpend, 150);
  EXPECT_EQ(Count(R"("progression01":"lemonade_tank_level","progression02":"1","progression03":"1")"), 1u);
  EXPECT_EQ(Count(R"("progression01":"customer_slot","progression02":"1","progression03":"2")"), 1u);
  EXPECT_EQ(Count(R"("progression01":"worker_count","progression02":"1","progression03":"1")"), 1u);
}

}  // namespace
