/*
 * Checks how the outdoor controller turns the joystick's axes into the velocity, facing and
 * animation of a physics body. The fixture builds a camera, an input manager and a player with a
 * Rigidbody; tests set the axes, step the world and read the body and the animator. The camera
 * looks along world back, so stick up walks towards -z and stick left towards +x. Other tests stop
 * or speed up the character through the level end, shaking, a path or a talk with the investor,
 * and check what brings its walk back.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/view/Animator.h"
#include "engine/view/Camera.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/player/JoystickInputManager.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/player/PathScript.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Reads the velocity the controller set, before the physics step changes it.
class VelocityProbe : public Component {
 public:
  // After a step the body's velocity may already have met the wall, so the bounds test reads this
  // copy instead.
  Vector3 seen;
  void FixedUpdate() override { seen = GetComponent<Rigidbody>()->velocity; }
};

class OutdoorMovementTest : public TestWorld {
 protected:
  game::GameSettings settings;
  FloatingJoystick& joystick = world.system<FloatingJoystick>();
  Rigidbody* body = nullptr;
  Animator* animator = nullptr;
  game::JoystickPlayerMovementController* controller = nullptr;

  void SetUp() override {
    world.time().SetFixedDeltaTime(dt);
    settings.minPlayerX = -10.0f;
    settings.maxPlayerX = 10.0f;
    settings.minPlayerZ = -10.0f;
    settings.maxPlayerZ = 10.0f;
    settings.minSpeedOutside = 2.0f;
    settings.maxSpeedOutside = 12.0f;
    SceneObject& cam = Make("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetRotation(Quaternion::Euler(45.0f, 180.0f, 0.0f));
    cam.AddComponent<Camera>();
    Make("Input").AddComponent<game::JoystickInputManager>().joystick = &joystick;

    SceneObject& player = Make("Player");
    player.tag = "Player";
    body = &player.AddComponent<Rigidbody>();
    // Keeps falling out of the velocity, which several tests compare with exactly zero.
    body->useGravity = false;
    player.AddComponent<CapsuleCollider>();
    animator = &player.AddComponent<Animator>();
    controller = &player.AddComponent<game::JoystickPlayerMovementController>();
    controller->body = body;
    controller->animators = {animator};
    controller->gameSettings = &settings;
    controller->rotatedDegreesPerSecond = 90.0f;
    controller->SetSpeed(8.0f);
    controller->isMoving = true;
    Step();
  }
};

TEST_F(OutdoorMovementTest, WalksWhileTheStickIsHeldAndStopsAtOnceWhenReleased) {
  joystick.SetKeyboardAxes({0.0f, 1.0f});  // up on the stick is world back
  Step(4);
  EXPECT_NEAR(body->velocity.z, -8.0f, 1e-4f);
  EXPECT_TRUE(animator->GetBool("isWalking"));
  EXPECT_FLOAT_EQ(animator->GetFloat("walkSpeed"), 1.0f);
  joystick.SetKeyboardAxes({0.0f, 0.0f});
  Step();
  EXPECT_EQ(body->velocity, Vector3::zero());
  EXPECT_FALSE(animator->GetBool("isWalking"));
}

TEST_F(OutdoorMovementTest, AtTheBoundsThePushOutwardsKeepsItsVelocityWhileTheCharacterTurnsAlongTheEdge) {
  // The shore's wall holds the character at the edge of the bounds.
  SceneObject& wall = Make("Wall");
  // The wall is 2 wide around x = 11.5, so its near face is at 10.5 and the capsule is stopped
  // with its centre near 10, the edge of the bounds.
  wall.transform().SetPosition({11.5f, 1.0f, 0.0f});
  wall.AddComponent<BoxCollider>().size = {2.0f, 2.0f, 40.0f};
  auto& probe = body->sceneObject().AddComponent<VelocityProbe>();
  body->SetPosition({10.0f, 0.0f, 0.0f});
  body->SetRotation(Quaternion::LookRotation({0.0f, 0.0f, 1.0f}));
  joystick.SetKeyboardAxes(Vector2{-1.0f, -1.0f}.normalized());  // world +x and +z
  // The body already faces along the edge. At 90 degrees a second these steps would be enough to
  // turn it the 45 degrees to the diagonal if the target were not clamped.
  Step(60);
  // A speed of 8 along the diagonal gives about 8 x 0.707 = 5.66 on each axis, so a value above 5
  // shows that neither part was cut.
  EXPECT_GT(probe.seen.x, 5.0f) << "the bounds do not cut the velocity";
  EXPECT_GT(probe.seen.z, 5.0f);
  EXPECT_NEAR(body->position().x, 10.0f, 0.05f);
  const Vector3 facing = body->rotation() * Vector3::forward();
  EXPECT_NEAR(facing.x, 0.0f, 1e-3f) << "the turn target is clamped to the edge";
  EXPECT_NEAR(facing.z, 1.0f, 1e-3f);
}

// The bounds only ever hold the turn target back at an edge: a character already past
// one (on an island the bounds leave out) faces where it walks, never back at them.
TEST_F(OutdoorMovementTest, PastTheBoundsTheCharacterStillFacesWhereItWalks) {
  struct Case {
    Vector3 from;
    Vector2 stick;
    Vector3 facing;
  };
  const Case cases[] = {
      {{14.0f, 0.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}},   // along the edge, past maxX
      {{14.0f, 0.0f, 0.0f}, {1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},   // back in
      {{0.0f, 0.0f, -14.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},  // along the edge, past minZ
      {{0.0f, 0.0f, -14.0f}, {0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}},  // further out: faces on out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from.x << ", " << c.from.z);
    body->SetPosition(c.from);
    // Starts out facing the expected way, so the check is that walking for 30 steps does not turn
    // it aside.
    body->SetRotation(Quaternion::LookRotation(c.facing));
    Step();
    joystick.SetKeyboardAxes(c.stick);
    Step(30);
    const Vector3 facing = body->rotation() * Vector3::forward();
    EXPECT_NEAR(Vector3::Dot(facing, c.facing), 1.0f, 1e-3f) << facing.x << ", " << facing.z;
    joystick.SetKeyboardAxes({0.0f, 0.0f});
  }
}

TEST_F(OutdoorMovementTest, TurnsAtMostItsRateEachStep) {
  body->SetRotation(Quaternion::LookRotation({0.0f, 0.0f, 1.0f}));
  joystick.SetKeyboardAxes({-1.0f, 0.0f});  // world +x: a quarter turn away
  // 32 steps are half a second, and 90 degrees a second turns the body 45 degrees, half of the
  // quarter turn.
  Step(32);
  EXPECT_NEAR(Quaternion::Angle(body->rotation(), Quaternion::LookRotation({1.0f, 0.0f, 0.0f})), 45.0f, 0.5f);
}

TEST_F(OutdoorMovementTest, SpeedsAreClampedToTheOutdoorBounds) {
  controller->SetSpeed(50.0f);
  controller->SetBoostedSpeed(0.5f);
  EXPECT_FLOAT_EQ(controller->playerSpeed(), 12.0f);
  EXPECT_FLOAT_EQ(controller->boostedSpeed(), 2.0f);
}

TEST_F(OutdoorMovementTest, TheLevelEndStopsTheCharacterUntilSomethingStartsItAgain) {
  // Held to the end of the test, so the standstill comes from the controller and not from missing
  // input.
  joystick.SetKeyboardAxes({0.0f, 1.0f});
  Step(2);
  world.system<game::EventManager>().OnLevelCompleted();
  Step(10);
  EXPECT_EQ(body->velocity, Vector3::zero());
  EXPECT_FALSE(controller->isMoving);
  EXPECT_FALSE(animator->GetBool("isWalking"));
  controller->isMoving = true;
  Step(2);
  EXPECT_EQ(body->velocity, Vector3::zero()) << "its speed is 0 until set again";
}

TEST_F(OutdoorMovementTest, ShakingHidesTheJoystickAndAQuickSecondShakeRestartsTheWorkAnimation) {
  controller->ShakingStarted();
  EXPECT_FALSE(joystick.isShown());
  EXPECT_FALSE(controller->isMoving);
  controller->ShakeAnim(0.25f);
  StepSeconds(0.125);
  controller->ShakeAnim(0.25f);
  // Now 0.3125 s after the first shake, past its 0.25 s, but only 0.1875 s after the second. The
  // last wait reaches 0.25 s from the second.
  StepSeconds(0.1875);
  EXPECT_TRUE(animator->GetBool("isWorking")) << "ends 0.25 s after the last shake";
  StepSeconds(0.0625);
  EXPECT_FALSE(animator->GetBool("isWorking"));
  controller->ShakingFinished();
  EXPECT_TRUE(joystick.isShown());
  EXPECT_TRUE(controller->isMoving);
}

TEST_F(OutdoorMovementTest, APathBoostsWhileThePlayerStaysOnIt) {
  controller->SetBoostedSpeed(11.0f);
  SceneObject& path = Make("Path");
  path.transform().SetPosition({0.0f, 0.0f, -5.0f});
  auto& box = path.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = {4.0f, 2.0f, 4.0f};
  path.AddComponent<game::PathScript>();
  joystick.SetKeyboardAxes({0.0f, 1.0f});
  // The box spans z -7 to -3. At 8 a second the player covers at least 4 in this time and is
  // inside; one more second takes it out past the far side.
  StepSeconds(0.5);
  EXPECT_TRUE(controller->isBoosted);
  EXPECT_NEAR(body->velocity.z, -11.0f, 1e-4f);
  StepSeconds(1.0);
  EXPECT_FALSE(controller->isBoosted);
}

TEST_F(OutdoorMovementTest, AtTheInvestorTheStickIsIgnoredUntilTheTalkEnds) {
  joystick.SetKeyboardAxes({0.0f, 1.0f});
  controller->InvestorConfrontation(true);
  EXPECT_FALSE(joystick.isShown());
  Step(3);
  EXPECT_EQ(body->velocity, Vector3::zero());
  // The stick was not let go during the talk, so the walk resumes with no new input.
  controller->InvestorConfrontation(false);
  EXPECT_TRUE(joystick.isShown());
  Step(3);
  EXPECT_NEAR(body->velocity.z, -8.0f, 1e-4f);
}

}  // namespace
