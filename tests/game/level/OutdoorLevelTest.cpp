/*
 * Plays the launched level outdoors, feeding the stick through keyboard axes, and checks how the
 * walking player, the live camera and the end of the level work together. SetUp takes the player
 * out of the store and finds the controller that walks it. One test then measures the walk and the
 * player's place on screen; the other completes the level and measures the camera's circle around
 * the standing player.
 */
#include <cmath>

#include "content/island/IslandLayout.h"
#include "engine/services/cameras/CameraBrain.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/view/Camera.h"
#include "game/core/EventManager.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/TreeZone.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/entrance/PlayerMovementCoordinator.h"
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
    // Every level starts in the store: out through the exit control first.
    world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
    StepSeconds(1.0);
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
  // A stick y of -1 raises world z; more than 8 units in 2 seconds means an average above 4 a
  // second.
  EXPECT_GT(now.z, start.z + 8.0f) << start.z << " -> " << now.z;
  const Vector3 onScreen = Camera::main(*world)->WorldToViewportPoint(now);
  // Viewport coordinates run from 0 to 1, so this band is the middle half of the screen's height.
  EXPECT_GT(onScreen.y, 0.25f);
  EXPECT_LT(onScreen.y, 0.75f);
  EXPECT_EQ(world->FindObjectsOfType<game::TreeZone>().size(), content::LayoutOfLevel(1).startTrees.size())
      << "only the first trees stand; the rest wait behind their unlock points";
}

TEST_F(OutdoorLevelTest, TheLevelEndStopsThePlayerAndCirclesTheCameraAroundIt) {
  // The axes are not set back in this test, so the later standstill comes from the level's end and
  // not from a released stick.
  world->system<FloatingJoystick>().SetKeyboardAxes({0.0f, -1.0f});
  StepSeconds(0.5);
  world->system<game::EventManager>().OnLevelCompleted();
  StepSeconds(1.0);  // the blend to the circling camera
  const Vector3 at = player->transform().position();
  EXPECT_FALSE(player->isMoving);
  EXPECT_EQ(world->system<CameraBrain>().LiveCamera()->sceneObject().name, "StoreCamera");
  // The angle around the vertical axis from the player to the camera: 0 along +z, a quarter turn
  // along +x.
  const auto heading = [&] {
    const Vector3 d = Camera::main(*world)->transform().position() - at;
    return std::atan2(d.x, d.z);
  };
  const float before = heading();
  const float reach = Vector3::Distance(Camera::main(*world)->transform().position(), at);
  StepSeconds(3.0);  // a quarter of a turn
  // Angles jump at half a turn, so the difference is folded into that range first: from 3.0 to
  // -1.71 is -4.71, which folds to 1.57. The absolute value accepts a turn either way.
  EXPECT_NEAR(std::fabs(std::remainder(heading() - before, 2.0f * 3.14159265f)), 3.14159265f / 2.0f, 0.1f);
  EXPECT_NEAR(Vector3::Distance(Camera::main(*world)->transform().position(), at), reach, 0.05f);
  EXPECT_NEAR(Vector3::Distance(player->transform().position(), at), 0.0f, 1e-3f) << "the player stands still";
}

}  // namespace
