/*
 * Compares the parts of a running level with the settings rows that a set of upgrade levels points
 * to. The levels arrive in two ways, from a save at launch and through the UpgradeLevelsChanged
 * event, and both end in the same two expectation helpers. These work out the expected values from
 * the level's own settings, so new tuning numbers need no change here.
 */
#include <algorithm>

#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/core/UpgradeLevels.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/FruitStorage.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/store/CustomerManager.h"
#include "game/store/OrderManager.h"
#include "game/store/Tank.h"
#include "game/store/TankManagement.h"
#include "game/store/WorkerManager.h"
#include "support/GameFixture.h"

namespace {

using game::AvailableBeverages;
using game::UpgradeKind;

// Each part that an upgrade tunes reads its own row of the level scene's settings:
// the order book, the tanks (shown or still hidden), the baskets, the slots, the
// workers, the stack and the outdoor speed.
class UpgradeTuningLevelTest : public testing_support::GameFixture {
 protected:
  const game::GameSettings& settings() const { return content->assets().settings; }

  game::TankManagement* Tank(AvailableBeverages beverage) const {
    // Passing true includes inactive objects, without which a tank that is still hidden would not
    // be found.
    for (auto* tank : world->FindObjectsOfType<game::TankManagement>(true))
      if (tank->tankType == beverage) return tank;
    return nullptr;
  }

  void ExpectTunedTo(const game::UpgradeLevels& levels) const {
    const auto* orders = world->FindObjectOfType<game::OrderManager>();
    const auto* drop = world->FindObjectOfType<game::DropZone>();
    ASSERT_TRUE(orders && drop);
    for (int32_t kind = 0; kind < game::kBeverageCount; ++kind) {
      const auto beverage = static_cast<AvailableBeverages>(kind);
      // Looking rows up with at() makes a level beyond its table throw instead of reading past the
      // end.
      const auto& row = settings().BeverageLevels(beverage).at(static_cast<size_t>(levels.ofTank(beverage)));
      // The scaled price is cut down to a whole number, not rounded: 1.5 x 5 would be expected as
      // 7.
      EXPECT_EQ(orders->GetBeveragePrice(kind), static_cast<int32_t>(orders->beveragePriceMultiplier * row.price))
          << kind;
      EXPECT_FLOAT_EQ(orders->GetBeverageTime(beverage), row.prepareTime) << kind;
      EXPECT_EQ(drop->baskets.at(static_cast<size_t>(kind))->maxFruit, row.storageSize) << kind;
      const game::TankManagement* tank = Tank(beverage);
      ASSERT_NE(tank, nullptr);
      // The stage itself already counts as big, so a tank with stage 2 shows its second model from
      // level 2 on.
      const bool big = levels.ofTank(beverage) >= tank->tankUpgradeStage;
      EXPECT_EQ(tank->currentTank, tank->tanks[big ? 1 : 0]) << kind;
    }
    // Slots and workers are compared directly because their levels are counts, while the stack
    // level below is an index into its table.
    EXPECT_EQ(world->FindObjectOfType<game::CustomerManager>()->currentSlotCount,
              levels.of(UpgradeKind::CustomerSlots));
    EXPECT_EQ(world->FindObjectOfType<game::WorkerManager>()->GetWorkerCount(), levels.of(UpgradeKind::Workers));
    EXPECT_EQ(world->FindObjectOfType<game::FruitCollectionController>(true)->maxCollectableFruits,
              settings().stackUpgrade.at(static_cast<size_t>(levels.of(UpgradeKind::Stack))).stackLimit);
  }
  // The table's speed is held between the outdoor limits, so the expectation has to apply the same
  // clamp.
  void ExpectSpeedOf(const game::UpgradeLevels& levels) const {
    const float speed =
        settings().characterSpeedUpgrade.at(static_cast<size_t>(levels.of(UpgradeKind::Speed))).characterSpeed;
    EXPECT_FLOAT_EQ(world->FindObjectOfType<game::JoystickPlayerMovementController>(true)->playerSpeed(),
                    std::clamp(speed, settings().minSpeedOutside, settings().maxSpeedOutside));
  }
};

TEST_F(UpgradeTuningLevelTest, TheSavedLevelsTuneEveryPartAsTheLevelStarts) {
  game::SaveData save;
  save.tutorialStage = game::kTutorialStageOfANewLevel;
  save.lemonadeLevel = 3;
  save.strawberryLevel = 2;
  save.orangeLevel = 1;
  save.customerSlotsCount = 3;
  save.workerCount = 2;
  save.playerLevel = 2;
  save.stackLimitLevel = 1;
  LaunchWith(save);
  game::UpgradeLevels levels;
  // The order is lemonade, strawberry, orange, slots, workers, speed, stack, matching the save
  // above; SetUpgradeData takes strawberry first instead.
  levels.levels = {3, 2, 1, 3, 2, 2, 1};
  ExpectTunedTo(levels);
  // A game started again mid-level keeps the speed bought before it.
  ExpectSpeedOf(levels);
}

TEST_F(UpgradeTuningLevelTest, EachPartFollowsTheToldLevelsOnItsOwn) {
  LaunchPastTheTutorial();
  Step(4);
  // Told as the upgrade manager tells them, with no call into any part.
  game::UpgradeLevels levels;
  levels.settings = &settings();
  levels.levels = {2, 1, 3, 4, 1, 3, 2};
  // The checks follow with no frame in between, so listeners must have applied the levels by the
  // time Raise returns.
  world->system<game::EventManager>().UpgradeLevelsChanged.Raise(levels);
  ExpectTunedTo(levels);
  ExpectSpeedOf(levels);
  // Going back down shows that parts take the levels as they are told and do not just grow: tanks
  // return to the small model and slots close again. Slots go to 1, not 0.
  levels.levels = {0, 0, 0, 1, 0, 0, 0};
  world->system<game::EventManager>().UpgradeLevelsChanged.Raise(levels);
  ExpectTunedTo(levels);
  ExpectSpeedOf(levels);
}

}  // namespace
