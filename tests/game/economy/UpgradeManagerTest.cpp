/*
 * Checks the upgrade manager's own rules: how it limits levels, when a balance affords the next
 * step, and which speed and stack limit it passes to the player. The movement and fruit components
 * share one player object and, like the manager, use settings loaded from the shipped file. The
 * expected numbers are those of that file, so a change of tuning there has to be matched here.
 */
#include "engine/physics/Rigidbody.h"
#include "game/core/GameSettings.h"
#include "game/economy/UpgradeManager.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "support/GameFixture.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class UpgradeManagerTest : public TestWorld {
 protected:
  game::GameSettings settings;
  game::UpgradeManager* upgrades = nullptr;
  game::JoystickPlayerMovementController* movement = nullptr;
  game::FruitCollectionController* stack = nullptr;

  void SetUp() override {
    auto loaded = game::GameSettings::Load(testing_support::ShippedAssetsDir() + "/game_settings.json");
    ASSERT_TRUE(loaded.loaded());
    settings = loaded.settings;
    SceneObject& player = Make("Player");
    movement = &player.AddComponent<game::JoystickPlayerMovementController>();
    movement->gameSettings = &settings;
    stack = &player.AddComponent<game::FruitCollectionController>();
    upgrades = &Make("Upgrades").AddComponent<game::UpgradeManager>();
    upgrades->gameSettings = &settings;
    Step();  // the speed and the stack follow the levels once awake
  }
};

TEST_F(UpgradeManagerTest, SavedLevelsAreClampedIntoTheirTables) {
  // Levels index a table and stop at its last row, so strawberry 99 becomes 4 and lemonade -3
  // becomes 0. Lemonade, orange and the stack stay short of their ends here, which keeps
  // AreAllUpgradesDone false until the second call sends 9 for every level.
  upgrades->SetUpgradeData(0, 99, -3, 2, 99, 99, 99, -1);
  EXPECT_EQ(upgrades->GetStrawberryLevel(), 4);
  EXPECT_TRUE(upgrades->_strawberryLevelMax());
  EXPECT_EQ(upgrades->GetLemonadeLevel(), 0);
  EXPECT_FALSE(upgrades->_lemonadeLevelMax());
  EXPECT_EQ(upgrades->GetCustomerCount(), 5) << "slots are a count up to the number of costs";
  EXPECT_TRUE(upgrades->customerSlotsMax());
  EXPECT_EQ(upgrades->GetWorkerCount(), 3);
  EXPECT_EQ(upgrades->GetPlayerSpeedLevel(), 5);
  EXPECT_EQ(upgrades->GetStackLevel(), 0);
  EXPECT_FALSE(upgrades->AreAllUpgradesDone());
  upgrades->SetUpgradeData(0, 9, 9, 9, 9, 9, 9, 9);
  EXPECT_TRUE(upgrades->AreAllUpgradesDone());
}

TEST_F(UpgradeManagerTest, ABalanceEqualToACostAffordsItAndAFreshSaveAffordsNothing) {
  upgrades->SetUpgradeData(0, 0, 0, 0, 1, 0, 0, 0);
  EXPECT_FALSE(upgrades->_lemonadeLevelEnabled());
  EXPECT_FALSE(upgrades->characterSpeedLevelEnabled());
  EXPECT_FALSE(upgrades->stackLimitLevelEnabled());
  EXPECT_FALSE(upgrades->customerSlotsEnabled());
  // 40 coins meet a cost of 40 exactly, so the comparison has to include equality, while the speed
  // step at 50 stays out of reach.
  upgrades->SetUpgradeData(40, 0, 0, 0, 1, 0, 0, 0);
  EXPECT_TRUE(upgrades->stackLimitLevelEnabled()) << "the stack's next step costs 40";
  EXPECT_TRUE(upgrades->customerSlotsEnabled()) << "the second slot costs 40";
  EXPECT_FALSE(upgrades->characterSpeedLevelEnabled()) << "speed costs 50";
}

TEST_F(UpgradeManagerTest, AppliesTheSpeedTheBoostAndTheStackLimitOfTheLevels) {
  // Speed level 2 gives 10, and the boost makes it 10 x 1.5 = 15. At level 5 the product would be
  // 21, so the limit of 20 applies to the boosted value as well.
  upgrades->SetUpgradeData(0, 0, 0, 0, 1, 0, 2, 3);
  EXPECT_FLOAT_EQ(movement->playerSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(movement->boostedSpeed(), 15.0f);
  EXPECT_EQ(stack->maxCollectableFruits, 24);
  upgrades->SetUpgradeData(0, 0, 0, 0, 1, 0, 5, 0);
  EXPECT_FLOAT_EQ(movement->boostedSpeed(), 20.0f) << "14 x 1.5 is clamped to the outdoor maximum";
}

}  // namespace
