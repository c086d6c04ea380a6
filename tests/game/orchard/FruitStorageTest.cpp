/*
 * Tests a basket that feeds its fruit into the tank of the same beverage, one at a time and only
 * while the tank has room for a whole fruit's juice. The fixture wires one basket to one tank
 * before the first Step, and the tests then throw in fruit and let time pass. Each fruit yields 2
 * juice against a tank of 6, and the basket is full at three fruits.
 */
#include "engine/core/World.h"
#include "game/orchard/FruitStorage.h"
#include "game/store/TankManagement.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class FruitStorageTest : public TestWorld {
 protected:
  game::GameSettings settings;
  SceneObject& tankObject = Make("StrawberryTank");
  game::TankManagement& tank = tankObject.AddComponent<game::TankManagement>();
  SceneObject& basketObject = Make("StrawberryBasket");
  game::FruitStorage& basket = basketObject.AddComponent<game::FruitStorage>();
  SceneObject& fullSign = Make("Full", &basketObject.transform());

  void SetUp() override {
    settings.fruitToFruitJuiceTime = 1.0f;
    tank.tankType = game::AvailableBeverages::Strawberry;
    tank.maxJuice = 6.0f;
    tank.fruitToJuiceRatio = 2;
    basket.targetBeverage = game::AvailableBeverages::Strawberry;
    basket.gameSettings = &settings;
    basket.maxFruit = 3;
    basket.fullIndicator = &fullSign;
  }
  SceneObject& Throw(const char* name) {
    SceneObject& fruit = Make(name);
    basket.AddFruitsToStorage(fruit.transform());
    return fruit;
  }
};

TEST_F(FruitStorageTest, TurnsTheNewestFruitIntoJuiceOnePerLoadTimeAndATenth) {
  SceneObject& oldest = Throw("first");
  Throw("second");
  SceneObject& newest = Throw("third");
  EXPECT_FALSE(basket.HasStorage());
  Step();
  // One of three fruits has left, so the index points at the last of the remaining two, counted
  // from zero.
  EXPECT_EQ(basket.fruitIndex, 1);
  EXPECT_FALSE(newest.activeSelf()) << "the newest goes first";
  EXPECT_TRUE(oldest.activeSelf());
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 2);
  StepSeconds(1.0);
  EXPECT_EQ(basket.fruitAmountInBasket.size(), 2u) << "the next waits out the load and a tenth";
  // The extra frame keeps rounding in the summed frame times from leaving the wait of 1.1 seconds
  // just unfinished.
  StepSeconds(0.1 + dt);
  EXPECT_EQ(basket.fruitAmountInBasket.size(), 1u);
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 4);
}

// A fruit is taken only if all its juice fits: 5 + 2 = 7 exceeds the limit of 6, while 4 + 2 = 6
// fills the tank exactly and is allowed.
TEST_F(FruitStorageTest, AFullTankLeavesTheFruitUntilItHasRoom) {
  tank.readyToMakeJuice = 5.0f;  // more than one fruit's worth below the top
  Throw("berry");
  StepSeconds(1.0);
  EXPECT_EQ(basket.fruitAmountInBasket.size(), 1u);
  tank.readyToMakeJuice = 4.0f;
  StepSeconds(0.1);
  EXPECT_TRUE(basket.fruitAmountInBasket.empty()) << "the basket looks again every tenth of a second";
}

TEST_F(FruitStorageTest, TheFullSignShowsAtCapacityAndKeepsItsHeight) {
  basketObject.transform().SetLocalScale({1.0f, 1.4f, 1.0f});
  Throw("a");
  Throw("b");
  basket.RefreshFullStatus();
  EXPECT_FALSE(fullSign.activeSelf());
  Throw("c");
  basket.RefreshFullStatus();
  EXPECT_TRUE(fullSign.activeSelf());
  // The basket is stretched to 1.4, so the sign needs a local height of about 0.714 to come out at
  // 1 in the world.
  EXPECT_NEAR(fullSign.transform().lossyScale().y, 1.0f, 1e-5f);
}

}  // namespace
