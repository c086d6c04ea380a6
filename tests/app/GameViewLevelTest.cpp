// What the autopilot's view of the level finds among the fruit lying about: it keeps
// the fruit it saw and looks them up again only once the world has freed something,
// so a fruit that goes must never be offered, and those that stay still are.

#include <gtest/gtest.h>

#include <vector>

#include "app/autopilot/GameView.h"
#include "engine/core/World.h"
#include "game/orchard/Fruit.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "support/GameFixture.h"

namespace {

class GameViewLevelTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LaunchOutsidePastTheTutorial();
  }
  // Lays a fruit on the ground `metres` from the player, ready to be gathered.
  engine::Vector3 Lay(game::Fruit& fruit, float metres) {
    const engine::Vector3 player = world->FindObjectOfType<game::JoystickPlayerMovementController>()->transform().position();
    fruit.isCollectible = true;
    fruit.isCollected = false;
    fruit.transform().SetPosition({player.x + metres, 0.2f, player.z});
    return player;
  }
};

TEST_F(GameViewLevelTest, AFruitThatGoesIsNeverOfferedAndTheOthersStillAre) {
  std::vector<game::Fruit*> fruit = world->FindObjectsOfType<game::Fruit>();
  ASSERT_GE(fruit.size(), 3u);
  app::GameView view(*world);
  view.Refresh();
  const engine::Vector3 from = Lay(*fruit[0], 4.0f);
  Lay(*fruit[1], 5.0f);
  ASSERT_EQ(view.NearestLooseFruit(from, {}), fruit[0]);
  EXPECT_EQ(view.NearestLooseFruit(from, {fruit[0]->instanceId()}), fruit[1]) << "the skipped one is left out";

  world->Destroy(fruit[0]->sceneObject());
  EXPECT_EQ(view.NearestLooseFruit(from, {}), fruit[1]) << "one asked to go is left out at once";
  Step();
  EXPECT_EQ(view.NearestLooseFruit(from, {}), fruit[1]) << "and once it is freed";
  world->Destroy(*fruit[1]);
  Step();
  EXPECT_NE(view.NearestLooseFruit(from, {}), fruit[1]) << "a fruit component freed from its object";
  Lay(*fruit[2], 3.0f);
  EXPECT_EQ(view.NearestLooseFruit(from, {}), fruit[2]) << "the rest are still found without a new look";
}

}  // namespace
