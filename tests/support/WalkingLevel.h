#pragma once
// A real level, past the tutorial, played with the stick: out through the exit
// control and the door, then walks on the island as a player steers them.

#include <cmath>
#include <ostream>

#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/ui/Button.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "support/GameFixture.h"

namespace testing_support {

// Where the player stands out on the island and the way it pushes the stick from
// there, as it would to walk in through the door.
struct Approach {
  const char* name;
  engine::Vector3 from;
  engine::Vector3 direction;  // in the world: the store lies towards -z, its door at x = 0
  bool topSpeed = false;      // out and back in at the fastest the outdoor speed bounds allow
};

inline void PrintTo(const Approach& a, std::ostream* os) { *os << a.name; }

class WalkingLevel : public GameFixture {
 protected:
  game::PlayerMovementCoordinator* coordinator = nullptr;
  game::JoystickPlayerMovementController* outdoor = nullptr;
  game::VirtualCameraHandler* cameras = nullptr;
  engine::FloatingJoystick* joystick = nullptr;

  // Boots the level of that number (1, 2 and 3 are the three islands).
  void BootLevel(int32_t levelNumber) {
    game::SaveData save;
    save.levelNumber = levelNumber;
    save.tutorialStage = game::kTutorialStageOfANewLevel;
    WriteSave(save);
    Launch();
    Step(4);
    coordinator = world->FindObjectOfType<game::PlayerMovementCoordinator>();
    outdoor = world->FindObjectOfType<game::JoystickPlayerMovementController>(true);
    cameras = world->FindObjectOfType<game::VirtualCameraHandler>();
    joystick = &world->system<engine::FloatingJoystick>();
    ASSERT_TRUE(coordinator && outdoor && cameras);
  }

  engine::Vector3 at() const { return outdoor->transform().position(); }
  engine::Vector3 facing() const { return outdoor->transform().rotation() * engine::Vector3::forward(); }

  // The stick for a walk along a world direction: up walks to -z, right to -x.
  void Steer(engine::Vector3 direction) {
    joystick->SetKeyboardAxes(engine::Vector2{-direction.x, -direction.z}.normalized());
  }
  void Release() { joystick->SetKeyboardAxes({0.0f, 0.0f}); }

  // Steers straight at `point` until the player stands within reach of it (or time runs out).
  bool WalkTo(engine::Vector3 point, double seconds = 8.0) {
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
      engine::Vector3 towards = point - at();
      towards.y = 0.0f;
      if (towards.magnitude() < 0.3f) {
        Release();
        Step();
        return true;
      }
      Steer(towards);
      Step();
    }
    Release();
    return false;
  }

  // Presses the exit control: the character steps out of the door onto the path.
  void GoOut() {
    engine::SceneObject* exit = world->Find(content::names::kExitStoreButton);
    ASSERT_NE(exit, nullptr);
    ASSERT_EQ(exit->GetComponent<engine::Button>()->Click(), engine::ClickOutcome::Clicked);
    for (int i = 0; i < 600 && !outdoor->isActiveAndEnabled(); ++i) Step();
    ASSERT_TRUE(outdoor->isActiveAndEnabled()) << "the joystick comes back after the blend";
    ASSERT_GT(at().z, -9.0f) << "out on the path, at " << at().x << ", " << at().z;
    ASSERT_FALSE(coordinator->PlayerInside()) << "walking out is no way in";
  }
};

}  // namespace testing_support
