#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/view/Camera.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/TreeZone.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "support/GameFixture.h"

using namespace engine;
using testing_support::GameFixture;

namespace {

class OutdoorLevelTest : public GameFixture {
 protected:
  game::JoystickPlayerMovementController* player = nullptr;

  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    Step(4);
    player = world->FindObjectOfType<game::JoystickPlayerMovementController>();
    ASSERT_NE(player, nullptr);
  }
};

TEST_F(OutdoorLevelTest, ThePlayerWalksByTheStickAndTheCameraKeepsItInView) {
  EXPECT_TRUE(player->isMoving);
  const Vector3 start = player->transform().position();
  world->system<FloatingJoystick>().SetKeyboardAxes({0.0f, -1.0f});  // down the screen: north
  StepSeconds(2.0);
  const Vector3 now = player->transform().position();
  EXPECT_GT(now.z, start.z + 8.0f) << start.z << " -> " << now.z;
  const Vector3 onScreen = Camera::main(*world)->WorldToViewportPoint(now);
  EXPECT_GT(onScreen.y, 0.25f);
  EXPECT_LT(onScreen.y, 0.75f);
  EXPECT_EQ(world->FindObjectsOfType<game::TreeZone>().size(), 6u);
}

}  // namespace
