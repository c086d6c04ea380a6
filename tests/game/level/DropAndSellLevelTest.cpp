/*
 * Plays the two ways of getting rid of carried fruit in the real first level: dropping it to be
 * made into juice, and selling it for coins. The fixture moves the player outside and onto open
 * path; a test then gives it lemons, places it in a zone and lets time pass. Results are read from
 * the stack, the zone, the tank, the save and the coin label, so the whole chain is covered.
 */
#include "content/ObjectNames.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/FruitStorage.h"
#include "game/orchard/SellZone.h"
#include "game/store/TankManagement.h"
#include "support/GameFixture.h"

using namespace engine;
using testing_support::GameFixture;

namespace {

// The first level from a fresh save, the player carrying lemons picked up where it stands.
class DropAndSellLevelTest : public GameFixture {
 protected:
  game::FruitCollectionController* stack = nullptr;
  Rigidbody* body = nullptr;

  void SetUp() override {
    GameFixture::SetUp();
    LaunchOutsidePastTheTutorial();
    // The search skips inactive objects, so the launch above must have brought the outdoor player
    // into play first.
    stack = world->FindObjectOfType<game::FruitCollectionController>();
    ASSERT_NE(stack, nullptr);
    body = stack->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Out on the path, well clear of both zones: lemons made beside the player push it aside.
    body->SetPosition({0.0f, body->transform().position().y, -1.0f});
    Step();
  }
  // Expects an empty stack, since the final check compares the total with count. Lemons come one
  // at a time: each lives a frame before it is made collectible, then has two frames to be picked
  // up.
  void CarryLemons(int count) {
    for (int i = 0; i < count; ++i) {
      SceneObject& o =
          world->Instantiate(content->fruitTemplates()[0], stack->transform().position() + Vector3{0.2f, 0.4f, 0.0f},
                             Quaternion::identity());
      Step();
      o.GetComponent<game::Fruit>()->isCollectible = true;
      Step(2);
    }
    ASSERT_EQ(stack->GetCollectedFruitsAmount(), count);
  }
  void RestIn(const Component& zone) {
    const Vector3 at = zone.transform().position();
    // Keeps the player's own height and takes just x and z from the zone, whose origin may lie at
    // another height.
    body->SetPosition({at.x, body->transform().position().y, at.z});
    Step(3);
  }
  game::TankManagement& lemonadeTank() {
    for (auto* tank : world->FindObjectsOfType<game::TankManagement>())
      if (tank->tankType == game::AvailableBeverages::Lemonade) return *tank;
    // A reference cannot be null, so a missing tank ends the test with an exception.
    throw std::runtime_error("no lemonade tank");
  }
};

TEST_F(DropAndSellLevelTest, LemonsCarriedToTheDropZoneBecomeLemonade) {
  CarryLemons(3);
  auto* dropZone = world->FindObjectOfType<game::DropZone>();
  RestIn(*dropZone);
  StepSeconds(1.0);
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 0);
  EXPECT_EQ(dropZone->baskets[0]->fruitReceived(), 3);
  // The first second covers the throwing and these three the juice making. The basket's list then
  // empties, while fruitReceived keeps counting what came in.
  StepSeconds(3.0);
  game::TankManagement& tank = lemonadeTank();
  EXPECT_EQ(tank.juiceMade(), 3 * tank.fruitToJuiceRatio);
  EXPECT_FLOAT_EQ(tank.readyToMakeJuice, static_cast<float>(3 * tank.fruitToJuiceRatio));
  EXPECT_TRUE(dropZone->baskets[0]->fruitAmountInBasket.empty());
  EXPECT_EQ(ReadSave().totalFruitCollected[0], 3) << "a lifetime count, saved as each fruit is thrown";
}

TEST_F(DropAndSellLevelTest, FruitSoldInTheSellZoneIsPaidIntoTheSaveAndTheCoinCounter) {
  CarryLemons(2);
  auto* sellZone = world->FindObjectOfType<game::SellZone>();
  RestIn(*sellZone);
  StepSeconds(2.0);
  EXPECT_EQ(sellZone->fruitSold(), 2);
  // The save starts without coins, so the balance must equal the sale exactly: two lemons at a
  // sellValue of 5 would leave 10.
  const int32_t paid = 2 * sellZone->sellValue;
  EXPECT_EQ(ReadSave().coin, paid);
  EXPECT_EQ(ReadSave().totalTrashedFruit, 2) << "sold fruit count as thrown away";
  SceneObject* counter = world->Find(content::names::kCoinAmount);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetComponent<Label>()->text, std::to_string(paid));
}

}  // namespace
