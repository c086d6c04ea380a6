/*
 * Checks what a tank's level changes: the drink's price and time, the size of its basket, and the
 * model and puff of the tank itself. The tank, its two models and the particle effect come from
 * the base fixture; this one adds the settings, a drop zone with three baskets, the order manager
 * and the upgrade manager. One call to SetUpgradeData drives them all, and the effects are read
 * back without another frame.
 */
#include "game/core/GameSettings.h"
#include "game/economy/UpgradeManager.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/FruitStorage.h"
#include "game/store/OrderManager.h"
#include "support/GameFixture.h"
#include "support/TankFixture.h"

using namespace engine;
using testing_support::TankFixture;

namespace {

class TankUpgradeTest : public TankFixture {
 protected:
  game::GameSettings settings;
  game::UpgradeManager* upgrades = nullptr;
  game::DropZone* dropZone = nullptr;
  game::OrderManager* orders = nullptr;

  void SetUp() override {
    TankFixture::SetUp();
    auto loaded = game::GameSettings::Load(testing_support::ShippedAssetsDir() + "/game_settings.json");
    ASSERT_TRUE(loaded.loaded());
    settings = loaded.settings;
    dropZone = &Make("DropZone").AddComponent<game::DropZone>();
    dropZone->gameSettings = &settings;
    for (int i = 0; i < 3; ++i) dropZone->baskets.push_back(&Make("Basket").AddComponent<game::FruitStorage>());
    upgrades = &Make("Upgrades").AddComponent<game::UpgradeManager>();
    upgrades->gameSettings = &settings;
    // The order book hands the tank its level; the basket follows the level itself.
    orders = &Make("Orders").AddComponent<game::OrderManager>();
    // Entries go by drink, lemonade first. With the other two null, model and puff can be checked
    // for lemonade alone.
    orders->tankManagers = {&tank, nullptr, nullptr};
    upgrades->orderManager = orders;
    Step();
  }
};

TEST_F(TankUpgradeTest, EachTankLevelSetsPriceTimeBasketAndModel) {
  upgrades->SetUpgradeData(0, 1, 3, 0, 1, 0, 0, 0);  // strawberry 1, lemonade 3, orange 0
  const auto& lemon = settings.lemonadeLevels[3];
  const auto& berry = settings.strawberryLevelTable[1];
  const auto& orange = settings.orangeJuiceLevels[0];
  EXPECT_EQ(orders->GetBeveragePrice(0), lemon.price);
  EXPECT_FLOAT_EQ(orders->currentLemonadeTime(), lemon.prepareTime);
  EXPECT_EQ(orders->GetBeveragePrice(1), berry.price);
  EXPECT_FLOAT_EQ(orders->currentOrangeTime(), orange.prepareTime);
  EXPECT_EQ(dropZone->baskets[0]->maxFruit, lemon.storageSize);
  EXPECT_EQ(dropZone->baskets[1]->maxFruit, berry.storageSize);
  // A basket for 5 fruits has a y scale of 1, and each place beyond that adds
  // yScalePerAddedStorage.
  EXPECT_FLOAT_EQ(dropZone->baskets[0]->transform().localScale().y,
                  settings.yScalePerAddedStorage * static_cast<float>(lemon.storageSize - 5) + 1.0f);
  EXPECT_EQ(tank.currentTank, upgraded.tank) << "level 3 is past the upgrade stage";
  EXPECT_FALSE(upgradePoof.isPlaying()) << "a level already past the stage swaps quietly";
}

TEST_F(TankUpgradeTest, BuyingIntoTheUpgradeStagePuffsOnce) {
  // Level 1 is still below the stage and sets the starting point; the step from 1 to 2 is what
  // crosses it and sets off the puff.
  upgrades->SetUpgradeData(0, 0, 1, 0, 1, 0, 0, 0);
  EXPECT_EQ(tank.currentTank, basic.tank);
  upgrades->SetUpgradeData(0, 0, 2, 0, 1, 0, 0, 0);
  EXPECT_TRUE(upgradePoof.isPlaying());
  // Stopped and cleared, so that if the effect plays after the next call, that call must have
  // started it.
  upgradePoof.Stop(ParticleStopBehavior::StopEmittingAndClear);
  upgrades->SetUpgradeData(5, 0, 2, 0, 1, 0, 0, 0);  // a coin change re-applies everything
  EXPECT_FALSE(upgradePoof.isPlaying());
}

}  // namespace
