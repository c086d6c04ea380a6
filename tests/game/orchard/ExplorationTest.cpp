/*
 * Checks how zones are priced, paid for and counted in a running level: a test prepares a save or
 * adjusts the level, boots it, lets the player rest on zones or clicks through the shop, then
 * reads the live objects and the written save. One count of open zones, bridges included, drives
 * both the prices of locked zones and the opening of bridges, which bring in further tanks. Tests
 * that relaunch call Restart before booting again, to show what start-up derives from a save. The
 * price and payment arithmetic is also tested apart from the level, on bare settings and on a
 * single zone.
 */
#include <algorithm>

#include "content/ObjectNames.h"
#include "engine/ui/Button.h"
#include "engine/view/Shape.h"
#include "game/core/GameSettings.h"
#include "game/economy/BuyingFurniture.h"
#include "game/economy/Furniture.h"
#include "game/orchard/Flowers.h"
#include "game/store/MoneyPooler.h"
#include "game/store/OrderManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/Background.h"
#include "support/AdjustedLevel.h"
#include "support/EverythingDoneSave.h"

using game::AvailableBeverages;
using game::ExplorationManager;

namespace {

class ExplorationTest : public testing_support::AdjustedLevel {
 protected:
  const game::GameSettings& settings() const { return content->assets().settings; }
  bool blocked(size_t crossing) { return manager()->blockers.at(crossing)->activeSelf(); }
  // The first zones of the level that open trees, in saved order.
  std::vector<size_t> TreeZones(size_t count) {
    std::vector<size_t> found;
    for (size_t i = 0; i < manager()->lockedZones.size() && found.size() < count; ++i)
      if (zone(i).treeToSpawn->CompareTag("Tree")) found.push_back(i);
    return found;
  }
};

TEST(ZoneCost, LaterLevelsPayMoreForTheSameZone) {
  game::GameSettings settings;
  settings.zoneCosts = {20, 35, 50};
  settings.zoneCostGrowthPerLevel = 0.25f;
  struct Case {
    int32_t open, level, cost;
  };
  // The open count picks the base price, and each level above the first adds a quarter of it: 35
  // at level 2 is 43.75, which becomes 44, and 20 at level 5 doubles to 40. Counts of 9 and -1
  // fall back to the last and first prices, and a level below 1 gives no discount. INT32_MIN is
  // there because subtracting 1 from it in int32_t would overflow.
  for (const Case& c : {Case{0, 1, 20}, Case{1, 2, 44}, Case{2, 3, 75}, Case{9, 1, 50}, Case{-1, 0, 20}, Case{0, 5, 40},
                        Case{0, INT32_MIN, 20}})
    EXPECT_EQ(game::ExplorationManager::ZoneCost(settings, c.open, c.level), c.cost)
        << c.open << " open, level " << c.level;
}

TEST_F(ExplorationTest, TheThirdZoneOpenedInPlayOpensTheFirstBridgeAndCountsItAsAZone) {
  // Set before BootWith so that the level starts with these thresholds instead of its own 6 and
  // 12; three purchases then reach the first bridge.
  adjust = [](engine::World& w) { w.FindObjectOfType<ExplorationManager>()->neededTreeZoneForBridge = {3, 7}; };
  game::SaveData rich;
  rich.coin = 5000;
  BootWith(rich);
  ASSERT_TRUE(blocked(0));
  EXPECT_EQ(manager()->availableJuice(), 1);
  int32_t paid = 0;
  for (size_t i : TreeZones(3)) {
    // The price is read just before the zone is paid for, because opening zones reprices those
    // still locked; a sum taken before the loop could use outdated prices.
    paid += zone(i).cost;
    RestOn(zone(i));
    ASSERT_TRUE(zone(i).isUnlocked()) << "zone " << i;
  }
  // Three bought zones reach the threshold of 3 and the bridge then adds itself, 3 + 1 = 4. That
  // is still below 7, so the second bridge stays shut.
  EXPECT_EQ(manager()->openZoneCount(), 4);
  EXPECT_FALSE(blocked(0));
  EXPECT_TRUE(blocked(1));
  EXPECT_EQ(manager()->bridgeLevel(), 1);
  EXPECT_TRUE(tank(AvailableBeverages::Strawberry)->isCrated()) << "the new tank waits in its crate";
  EXPECT_FALSE(tank(AvailableBeverages::Strawberry)->IsTankOpen());
  EXPECT_EQ(manager()->availableJuice(), 1) << "no strawberry orders before the crate is opened";
  EXPECT_TRUE(tank(AvailableBeverages::Strawberry)->sceneObject().activeSelf());
  EXPECT_EQ(manager()->counters.at(1)->text, "4/7");
  for (game::NewTree* locked : manager()->lockedZones)
    if (!locked->isUnlocked()) EXPECT_EQ(locked->cost, settings().zoneCosts[4]);
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.coin, 5000 - paid) << "every coin paid reached the zones, no more";
  // The save lists the three bought zones but not the bridge, so the count of 4 after the relaunch
  // has to be derived again from these.
  EXPECT_EQ(std::count(saved.zonesOpened.begin(), saved.zonesOpened.end(), true), 3);

  // Relaunched, the same count comes from the save, with the bridge open and no new crate.
  Restart();
  Boot();
  EXPECT_EQ(manager()->openZoneCount(), 4);
  EXPECT_FALSE(blocked(0));
  EXPECT_FALSE(tank(AvailableBeverages::Strawberry)->isCrated());
  for (size_t i : TreeZones(3)) EXPECT_FALSE(zone(i).sceneObject().activeSelf()) << "opened zones stay open";
}

TEST_F(ExplorationTest, ASaveWithBothBridgesOpenBringsAllThreeBeveragesAndTheirBaskets) {
  game::SaveData save;
  const auto [first, second] = std::pair{6, 12};  // the first level's thresholds
  // Eleven zones alone fall short of 12, but the first bridge opens at 6 and counts as the
  // twelfth; that opens the second, which makes 13. Start-up therefore has to feed each bridge
  // back into the count before it tests the next.
  for (int i = 0; i < 11; ++i) save.zonesOpened[static_cast<size_t>(i)] = true;
  BootWith(save);
  ASSERT_EQ(manager()->neededTreeZoneForBridge, (std::array<int32_t, 2>{first, second}));
  EXPECT_EQ(manager()->openZoneCount(), 13) << "eleven zones and two bridges";
  EXPECT_FALSE(blocked(0));
  EXPECT_FALSE(blocked(1));
  EXPECT_TRUE(blocked(2));
  EXPECT_EQ(manager()->bridgeLevel(), 2);
  EXPECT_EQ(manager()->availableJuice(), 3);
  EXPECT_EQ(world->FindObjectOfType<game::OrderManager>()->_activeBeverageCount, 3);
  for (auto kind : {AvailableBeverages::Strawberry, AvailableBeverages::OrangeJuice})
    EXPECT_TRUE(tank(kind)->sceneObject().activeSelf());
  for (game::NewTree* locked : manager()->lockedZones)
    if (!locked->isUnlocked()) EXPECT_EQ(locked->cost, settings().zoneCosts[13]);
  for (int i = 0; i < 11; ++i)
    if (const auto* flowers = zone(static_cast<size_t>(i)).treeToSpawn->GetComponent<game::Flowers>())
      EXPECT_FALSE(flowers->bonusLabel->sceneObject().activeSelf()) << "a patch found open paid its bonus long ago";
}

TEST_F(ExplorationTest, DuringTheTutorialsFirstStagesTheScenePricesHold) {
  game::SaveData save;
  save.tutorialStage = static_cast<int32_t>(game::Stages::TankCrate);
  for (int i = 0; i < 3; ++i) save.zonesOpened[static_cast<size_t>(i)] = true;
  BootWith(save);
  ASSERT_TRUE(manager()->GetIsTutorialPrice());
  EXPECT_EQ(manager()->openZoneCount(), 3);
  // Three open zones would otherwise ask for zoneCosts[3]; finding the first entry shows that
  // start-up left the price alone.
  EXPECT_EQ(zone(5).cost, settings().zoneCosts[0]) << "not repriced at start-up";
  // Through the tutorial to the walk back into the store, where full prices begin.
  auto* tutorial = world->FindObjectOfType<game::TutorialManager>();
  tutorial->StopCrateJumping();
  tutorial->GlassEmpty();
  tutorial->OpenInStoreUI();
  tutorial->ShowExit();
  tutorial->ShowFirstZone();
  tutorial->StartShakingTree();
  tutorial->ShowDropZone();
  EXPECT_TRUE(manager()->GetIsTutorialPrice());
  // The flag is read on both sides of this call, which pins the switch to full prices to this step
  // and not to an earlier one.
  tutorial->ShowEntryZone();
  EXPECT_FALSE(manager()->GetIsTutorialPrice());
}

TEST_F(ExplorationTest, AZoneOfNoCostOpensOnTheFirstFrameAndThrowsNoBills) {
  Boot();
  game::NewTree& free = zone(TreeZones(1).front());
  // With nothing to pay, no payment can complete the zone, so it has to notice within a single
  // frame that its price is already met.
  free.SetCost(0);
  free.OnZoneTriggered(nullptr);
  Step();
  EXPECT_TRUE(free.isUnlocked());
  for (engine::SceneObject* bill : world->FindObjectOfType<game::MoneyPooler>()->pooledObjects())
    EXPECT_FALSE(bill->activeSelf());
}

TEST_F(ExplorationTest, AHalfPaidZoneKeepsItsSumAcrossLeavingAndRelaunching) {
  game::SaveData save;
  save.coin = 12;
  BootWith(save);
  game::NewTree& point = zone(0);
  // At a price of 12 or less the zone would open, and no half-paid sum would be left to keep.
  ASSERT_GT(point.cost, 12);
  point.OnZoneTriggered(nullptr);
  StepSeconds(3.0);
  point.OnZoneExit(nullptr);
  EXPECT_EQ(point.paidMoney, 12) << "a short balance pays what it holds";
  EXPECT_EQ(ReadSave().coin, 0);
  EXPECT_EQ(ReadSave().paidMoneyForZones[0], 12);
  EXPECT_EQ(point.priceLabel->color, point.invalidColor);
  Restart();
  Boot();
  EXPECT_EQ(zone(0).paidMoney, 12);
  EXPECT_NE(zone(0).priceLabel->text.find(std::to_string(zone(0).cost - 12)), std::string::npos);
}

TEST_F(ExplorationTest, AFlowerPatchPaysItsBonusOfTheRepricedCostTruncated) {
  game::SaveData save;
  save.coin = 1000;
  BootWith(save);
  size_t patch = 0;
  while (!zone(patch).treeToSpawn->CompareTag("Flowers")) ++patch;
  zone(patch).SetCost(35);
  const auto* flowers = zone(patch).treeToSpawn->GetComponent<game::Flowers>();
  // The cast drops the fraction, whereas ZoneCost turns 43.75 into 44: a multiplier of 0.5, say,
  // would give 17.5 and a bonus of 17.
  const int32_t bonus = static_cast<int32_t>(settings().multiplierForFlowers * 35.0f);
  EXPECT_EQ(flowers->moneyToCollect, bonus);
  RestOn(zone(patch));
  StepSeconds(4.0);  // the chest grows, opens and pays
  EXPECT_TRUE(flowers->isOpened());
  EXPECT_EQ(ReadSave().coin, 1000 - 35 + bonus);
  EXPECT_EQ(manager()->openZoneCount(), 1);
}

TEST_F(ExplorationTest, TheDockOpensOnlyWithEveryZoneEveryUpgradeAndEveryPiece) {
  game::SaveData save;
  save.zonesOpened.fill(true);
  save.zonesOpened[9] = false;
  // The levels and counts stay at 99 through all three boots, so that only the zone and the
  // furniture differ: first a locked zone, then a missing piece, then neither.
  save.lemonadeLevel = save.strawberryLevel = save.orangeLevel = 99;
  save.customerSlotsCount = save.workerCount = save.playerLevel = save.stackLimitLevel = 99;
  for (int32_t piece = 0; piece < game::kFurnitureTypeCount; ++piece)
    save.furniturePurchased.push_back(static_cast<game::FurnitureType>(piece));
  BootWith(save);
  EXPECT_FALSE(manager()->isDockOpen()) << "one zone is still locked";
  EXPECT_TRUE(blocked(2));

  save.zonesOpened[9] = true;
  save.furniturePurchased.pop_back();
  Restart();
  BootWith(save);
  EXPECT_FALSE(manager()->isDockOpen()) << "one piece of furniture is missing";

  save.furniturePurchased.push_back(game::FurnitureType::Table);
  Restart();
  BootWith(save);
  EXPECT_TRUE(manager()->isDockOpen());
  EXPECT_FALSE(blocked(2));
}

TEST_F(ExplorationTest, BuyingTheLastPieceInTheShopOpensTheDockAndTakesTheDimmedBackdropAway) {
  game::SaveData save = testing_support::EverythingDoneSave();
  const game::FurnitureType last = save.furniturePurchased.back();
  // The save is one piece short of finished, so the purchase below is the last condition and the
  // dock opens in play, not at start-up.
  save.furniturePurchased.pop_back();
  save.coin = 100000;
  BootWith(save);
  ASSERT_FALSE(manager()->isDockOpen());
  engine::SceneObject* opener = world->Find(content::names::kFurnitureShopButton);
  ASSERT_NE(opener, nullptr);
  ASSERT_EQ(opener->GetComponent<engine::Button>()->Click(), engine::ClickOutcome::Clicked);
  Step();
  auto* backdrop = world->Find(content::names::kFurnitureShop)->GetComponentInChildren<game::Background>(true);
  ASSERT_NE(backdrop, nullptr);
  ASSERT_TRUE(backdrop->sceneObject().activeInHierarchy()) << "the open shop dims the screen";

  game::BuyingFurniture* row = nullptr;
  for (game::BuyingFurniture* r : world->FindObjectsOfType<game::BuyingFurniture>())
    if (r->furniture->GetComponent<game::Furniture>()->GetFurnitureType() == last) row = r;
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->_button->Click(), engine::ClickOutcome::Clicked);
  Step();
  EXPECT_TRUE(manager()->isDockOpen());
  EXPECT_FALSE(blocked(2));
  // This asks activeSelf where the earlier check used activeInHierarchy: the backdrop itself has
  // to be off, not merely hidden by a closed parent.
  EXPECT_FALSE(backdrop->sceneObject().activeSelf()) << "the dock view is not dimmed";
}

// One frame's payment as the player rests: the boosted steps never pay a zone's last coins.
struct PaymentCase {
  const char* name;
  float seconds;
  int32_t rest, balance;
  bool tutorialPrice;
  int32_t step;
};
// GoogleTest prints a failing parameter through this operator; without it the struct would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const PaymentCase& c) { return out << c.name; }

class PaymentSteps : public testing_support::TestWorld, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentSteps, PayTheLargestStepBelowTheRestAndTheBalance) {
  auto& point = Make("Point").AddComponent<game::NewTree>();
  point.coinPerFrame = 3;
  point.boostedCoinPerFrame = 5;
  point.bigBoostedCoinPerFrame = 10;
  point.veryBigBoostedCoinPerFrame = 20;
  const PaymentCase& c = GetParam();
  EXPECT_EQ(point.PaymentStep(c.seconds, c.rest, c.balance, c.tutorialPrice), c.step);
}

// A boosted step has to lie strictly below both rest and balance: with a rest of 20 the step of 20
// is refused and 10 is paid, and with a rest of 5 even the step of 5 is refused, leaving the plain
// 3. The plain step shrinks to a rest of 2, but a balance of 2 against a rest of 100 pays nothing.
// Under tutorial prices 99 held against 100 pays nothing, while 100 held pays 20.
INSTANTIATE_TEST_SUITE_P(Tiers, PaymentSteps,
                         ::testing::Values(PaymentCase{"FirstSecondPlain", 0.5f, 100, 100, false, 3},
                                           PaymentCase{"AfterThreeSecondsLargest", 3.5f, 100, 100, false, 20},
                                           PaymentCase{"LargestEqualToRestFallsBack", 3.5f, 20, 100, false, 10},
                                           PaymentCase{"LargestEqualToBalanceFallsBack", 3.5f, 100, 20, false, 10},
                                           PaymentCase{"LastCoinsArePlain", 3.5f, 5, 100, false, 3},
                                           PaymentCase{"PlainStepStopsAtThePrice", 3.5f, 2, 100, false, 2},
                                           PaymentCase{"ShortOfThePlainStepPaysNothing", 0.5f, 100, 2, false, 0},
                                           PaymentCase{"TutorialPricesNeedTheWholeRest", 3.5f, 100, 99, true, 0},
                                           PaymentCase{"TutorialPricesWithTheRestInHand", 3.5f, 100, 100, true, 20},
                                           PaymentCase{"NothingLeftToPay", 3.5f, 0, 100, false, 0}),
                         [](const ::testing::TestParamInfo<PaymentCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique, which binds the name of any new case.
                           return std::string(info.param.name);
                         });

}  // namespace
