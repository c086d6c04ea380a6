/*
 * Checks that the baskets, tanks and fruit labels placed in the real level are wired to each other
 * by beverage. The fixture launches past the tutorial and lets a few frames run; the tests then
 * look objects up by beverage kind, throw fruit into a basket and follow it through the label to
 * the tank.
 */
#include "engine/core/World.h"
#include "engine/view/Shape.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/FruitStorage.h"
#include "game/orchard/SellZone.h"
#include "game/store/TankManagement.h"
#include "game/ui/FruitAmountDisplay.h"
#include "support/GameFixture.h"

using namespace engine;
using game::AvailableBeverages;
using testing_support::GameFixture;

namespace {

class LevelBasketsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LaunchPastTheTutorial();
    Step(4);
    dropZone = world->FindObjectOfType<game::DropZone>();
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use dropZone
    // without checking it again.
    ASSERT_NE(dropZone, nullptr);
  }
  // Inactive tanks are searched too, because those of beverages not yet in play are switched off
  // and a test has to find them to see that. The result is null if no tank has the kind.
  game::TankManagement* Tank(AvailableBeverages kind) {
    for (auto* tank : world->FindObjectsOfType<game::TankManagement>(true))
      if (tank->tankType == kind) return tank;
    return nullptr;
  }
  // The two placeholders keep a label that exists but is switched off apart from one that the
  // level lacks.
  std::string LabelOf(AvailableBeverages kind) {
    for (auto* display : world->FindObjectsOfType<game::FruitAmountDisplay>(true))
      if (display->tankType == kind) return display->sceneObject().activeSelf() ? display->text->text : "<hidden>";
    return "<none>";
  }
  game::DropZone* dropZone = nullptr;
};

TEST_F(LevelBasketsTest, OnlyLemonadeIsInPlayAtTheStart) {
  ASSERT_EQ(dropZone->baskets.size(), 3u);
  EXPECT_TRUE(dropZone->baskets[0]->sceneObject().activeInHierarchy());
  EXPECT_FALSE(dropZone->baskets[1]->sceneObject().activeInHierarchy());
  EXPECT_FALSE(dropZone->baskets[2]->sceneObject().activeInHierarchy());
  EXPECT_TRUE(Tank(AvailableBeverages::Lemonade)->sceneObject().activeInHierarchy());
  EXPECT_FALSE(Tank(AvailableBeverages::Strawberry)->sceneObject().activeInHierarchy());
  EXPECT_EQ(LabelOf(AvailableBeverages::Lemonade), "0/5");
  EXPECT_EQ(LabelOf(AvailableBeverages::Strawberry), "<hidden>");
  EXPECT_NE(world->FindObjectOfType<game::SellZone>(), nullptr);
}

TEST_F(LevelBasketsTest, FruitInTheLemonBasketBecomesLemonadeInTheStore) {
  game::FruitStorage& basket = *dropZone->baskets[0];
  game::TankManagement& tank = *Tank(AvailableBeverages::Lemonade);
  // The label reads 2/5 before any time has passed, so it has to follow the throw itself and not
  // wait for a frame.
  for (int i = 0; i < 2; ++i) basket.AddFruitsToStorage(world->CreateObject("Lemon").transform());
  EXPECT_EQ(LabelOf(AvailableBeverages::Lemonade), "2/5");
  StepSeconds(2.0);
  EXPECT_EQ(LabelOf(AvailableBeverages::Lemonade), "0/5");
  // After two seconds all three tallies agree on two fruits' worth, so no fruit was lost or
  // counted twice on its way into the tank.
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 2 * tank.fruitToJuiceRatio);
  EXPECT_FLOAT_EQ(tank.readyToMakeJuice, static_cast<float>(2 * tank.fruitToJuiceRatio));
  EXPECT_EQ(tank.juiceMade(), 2 * tank.fruitToJuiceRatio);
}

}  // namespace
