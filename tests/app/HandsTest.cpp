#include <gtest/gtest.h>

#include "app/autopilot/Hands.h"
#include "engine/core/World.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/view/Camera.h"
#include "support/TestWorld.h"

namespace {

// A camera looking down +Z, so a step along world +X shows as a step right on screen.
class HandsTest : public testing_support::TestWorld {
 protected:
  engine::FloatingJoystick* stick = nullptr;
  void SetUp() override {
    auto& cam = Make("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    stick = &world.system<engine::FloatingJoystick>();
    stick->Show();
    Step();
  }
  // Steers towards +X for some frames; the stick's direction at the end.
  engine::Vector2 SteerFor(app::Hands& hands, int frames) {
    for (int i = 0; i < frames; ++i) {
      hands.Steer({0, 0, 0}, {1, 0, 0});
      Step();
    }
    return stick->Direction();
  }
};

TEST_F(HandsTest, ThePressAndReleaseOfOneFrameLandInTurnSoSteeringAfterwardsMovesTheStick) {
  app::Hands hands(world);
  // A goal that taps and lifts in one frame, as one that falls through to "nothing to do".
  for (int round = 0; round < 3; ++round) {
    hands.Tap({100, 100});
    hands.Lift();
    Step();
  }
  EXPECT_GT(SteerFor(hands, 6).x, 0.5f) << "the stick leans the way steered";
  EXPECT_TRUE(stick->isPressed());
}

TEST_F(HandsTest, APressTheJoystickDidNotTakeIsLiftedAndPressedAnew) {
  app::Hands hands(world);
  stick->Hide();  // the press lands while the stick is away, as during a camera view
  hands.Steer({0, 0, 0}, {1, 0, 0});
  Step();
  stick->Show();
  EXPECT_GT(SteerFor(hands, 6).x, 0.5f);
}

}  // namespace
