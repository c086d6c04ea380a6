/*
 * Steps rigid bodies through a physics world at 1/64 s per step and compares where they end up
 * with hand-computed numbers. Each test builds its scene from the fixture's helpers, flushes
 * pending changes, steps, then reads position and velocity back. The first tests cover free
 * motion: gravity, ground, frozen axes, kinematic moves and forces. The rest run bodies into
 * static or kinematic boxes and check both the resting place and the speed that is left.
 */
#include "PhysicsScene.h"
#include "engine/core/Mathf.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class BodyMotionTest : public PhysicsTest {
 protected:
  // A falling 1 x 1 x 1 crate, its base at `height`.
  Rigidbody& Crate(Vector3 at, float height) {
    auto& o = Make("crate");
    // Position is the crate's centre, half its height above the base: a base at 3 puts the centre
    // at 3.5, and a crate resting on ground at 0 reads 0.5.
    o.transform().SetPosition(at + Vector3(0, height + 0.5f, 0));
    Box(o, Vector3::one());
    return o.AddComponent<Rigidbody>();
  }
};

TEST_F(BodyMotionTest, AFallingBodyLandsOnTheGroundAndStaysThere) {
  Rigidbody& fruit = Crate({0, 0, 0}, 3.0f);
  fruit.velocity = {1.0f, 0.0f, 0.0f};
  world.FlushPending();

  Step(8);  // an eighth of a second: still in the air and falling
  EXPECT_GT(fruit.position().y, 0.5f);
  EXPECT_LT(fruit.velocity.y, 0.0f);

  StepSeconds(2.0);
  EXPECT_FLOAT_EQ(fruit.position().y, 0.5f);
  EXPECT_FLOAT_EQ(fruit.velocity.y, 0.0f);
  EXPECT_FLOAT_EQ(fruit.velocity.x, 1.0f);  // landing keeps the horizontal speed
  const float x = fruit.position().x;
  Step(64);
  EXPECT_FLOAT_EQ(fruit.position().y, 0.5f);
  // 64 steps are one second, so a speed of 1 covers one unit; any ground friction would show here.
  EXPECT_NEAR(fruit.position().x, x + 1.0f, 1e-4f);
}

TEST_F(BodyMotionTest, GravityGroundHeightAndGroundSwitchAreConfigurable) {
  physics().gravity = {0, -20.0f, 0};
  physics().groundHeight = 2.0f;
  Rigidbody& crate = Crate({0, 0, 0}, 3.0f);
  world.FlushPending();
  Step();
  EXPECT_FLOAT_EQ(crate.velocity.y, -20.0f / 64.0f);
  StepSeconds(1.0);
  // The base drops 1 unit at 20 units/s², which takes about 0.32 s, so one second is ample. It
  // rests at ground 2 plus half the crate, 2.5.
  EXPECT_FLOAT_EQ(crate.position().y, 2.5f);

  physics().groundEnabled = false;
  Step(8);
  EXPECT_LT(crate.position().y, 2.5f);
}

TEST_F(BodyMotionTest, VelocityMovesTheBodyEachFixedStep) {
  Rigidbody& body = Walker("player", {0, 0, 0});
  world.FlushPending();
  body.velocity = {2.0f, 0.0f, -1.0f};
  Step(32);  // half a second
  EXPECT_NEAR(body.position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(body.position().z, -0.5f, 1e-5f);
}

TEST_F(BodyMotionTest, FrozenAxesKeepTheirPositionAndRotation) {
  Rigidbody& body = Crate({0, 0, 0}, 5.0f);
  body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                     RigidbodyConstraints::FreezeRotation;
  body.velocity = {1, 1, 1};
  body.angularVelocity = {0, 3, 0};
  world.FlushPending();
  Step(16);
  // 16 steps are a quarter second at speed 1. Only x is free, so y and z ignore both the set
  // velocity and gravity.
  EXPECT_NEAR(body.position().x, 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(body.position().y, 5.5f);  // no gravity either
  EXPECT_FLOAT_EQ(body.position().z, 0.0f);
  EXPECT_EQ(body.rotation(), Quaternion::identity());

  body.constraints = RigidbodyConstraints::FreezePosition | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationZ;
  body.angularVelocity = {0, Mathf::PI, 0};  // half a turn a second about Y
  Step(32);
  // Half a turn a second for 32 steps, half a second, is 90 degrees.
  EXPECT_NEAR(body.transform().eulerAngles().y, 90.0f, 1e-2f);
  // The x velocity was never cleared; freezing the position is what holds the body at 0.25.
  EXPECT_NEAR(body.position().x, 0.25f, 1e-5f);
}

TEST_F(BodyMotionTest, KinematicBodiesMoveOnlyWhenTold) {
  Rigidbody& platform = Crate({0, 0, 0}, 2.0f);
  platform.isKinematic = true;
  platform.velocity = {5, 0, 0};
  world.FlushPending();
  Step(16);
  // A free body would have moved 5 * 0.25 = 1.25 in x and fallen; a kinematic one ignores velocity
  // and gravity.
  EXPECT_EQ(platform.position(), Vector3(0, 2.5f, 0));

  platform.MovePosition({3, 4, 5});
  platform.MoveRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(platform.position(), Vector3(0, 2.5f, 0));  // not before the physics step
  Step();
  EXPECT_EQ(platform.position(), Vector3(3, 4, 5));
  EXPECT_NEAR(platform.transform().eulerAngles().y, 90.0f, 1e-3f);
  // The move is used up by one step: further steps neither repeat it nor return to the velocity
  // set earlier.
  Step(4);
  EXPECT_EQ(platform.position(), Vector3(3, 4, 5));
}

TEST_F(BodyMotionTest, ForcesChangeVelocityByModeAndMass) {
  struct Case {
    ForceMode mode;
    float expectedVx;
  };
  // One step of 1/64 s with force 64 on a body of mass 2.
  for (const Case c : {Case{ForceMode::Force, 0.5f}, Case{ForceMode::Acceleration, 1.0f},
                       Case{ForceMode::Impulse, 32.0f}, Case{ForceMode::VelocityChange, 64.0f}}) {
    Rigidbody& body = Walker("b", {0, 0, 0});
    body.mass = 2.0f;
    world.FlushPending();
    // Force divides by mass and scales by the step, 64 / 2 / 64 = 0.5; Acceleration skips the
    // mass, 64 / 64 = 1; Impulse skips the step, 64 / 2 = 32; VelocityChange skips both.
    body.AddForce({64, 0, 0}, c.mode);
    Step();
    EXPECT_FLOAT_EQ(body.velocity.x, c.expectedVx) << static_cast<int>(c.mode);
    Step();
    EXPECT_FLOAT_EQ(body.velocity.x, c.expectedVx) << "a force lasts one step";
    world.Destroy(body.sceneObject());
  }
}

TEST_F(BodyMotionTest, ANonFiniteVelocityIsReportedAndStopsTheBodyInPlace) {
  Rigidbody& body = Walker("runner", {1, 0, 2});
  world.FlushPending();
  body.velocity = {NAN, 0, 1};
  Step();
  // Only x was NaN, yet the valid z speed is dropped too: the whole velocity becomes zero and the
  // body does not move at all. The y of 1 is the walker's centre above its feet.
  EXPECT_EQ(body.position(), Vector3(1, 1, 2));
  EXPECT_EQ(body.velocity, Vector3::zero());
  EXPECT_TRUE(world.log().Contains("'runner'"));
}

// --- Walls ---------------------------------------------------------------------

TEST_F(BodyMotionTest, AWallStopsAMovingBodyAndKeepsItsSlideAlongTheWall) {
  StaticBox("wall", {3, 1, 0}, {1, 2, 10});  // its near face at x = 2.5
  Rigidbody& player = Walker("player", {0, 0, 0});
  world.FlushPending();

  for (int i = 0; i < 128; ++i) {
    // Contact takes away the part of the velocity that points into the wall, so x has to be set
    // again before each step to keep pressing.
    player.velocity = {4, 0, 1};  // as a controller does each step
    Step();
  }
  EXPECT_NEAR(player.position().x, 2.0f, 1e-3f);  // capsule radius 0.5 from the face
  // 128 steps are two seconds at z speed 1, so a free slide would cover 2 units.
  EXPECT_GT(player.position().z, 1.9f);           // still slid along it
  EXPECT_FLOAT_EQ(player.position().y, 1.0f);
  EXPECT_NEAR(player.velocity.x, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(player.velocity.z, 1.0f);
}

TEST_F(BodyMotionTest, ABodyInACornerIsPushedOutOfBothWalls) {
  StaticBox("east", {3, 1, 0}, {1, 2, 10});
  StaticBox("north", {0, 1, 3}, {10, 2, 1});
  Rigidbody& player = Walker("player", {0, 0, 0});
  world.FlushPending();
  for (int i = 0; i < 128; ++i) {
    player.velocity = {3, 0, 3};
    Step();
  }
  // Both walls have their near face at 2.5, less the radius 0.5. Being pushed out of one must not
  // leave the body inside the other.
  EXPECT_NEAR(player.position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(player.position().z, 2.0f, 1e-3f);
}

TEST_F(BodyMotionTest, ARotatedWallPushesAlongItsOwnFace) {
  auto& wall = StaticBox("wall", {3, 1, 0}, {1, 2, 20});
  wall.transform().SetRotation(Quaternion::Euler(0, 45, 0));
  Rigidbody& player = Walker("player", {0, 0, 0});
  world.FlushPending();
  for (int i = 0; i < 128; ++i) {
    player.velocity = {3, 0, 0};
    Step();
  }
  // Stopped against the diagonal face, pushed off it along (-1, 0, 1).
  const Vector3 p = player.position();
  // The unrotated near face looks along -x, so turning left() by the wall's rotation gives the
  // normal of the slanted face.
  const Vector3 faceNormal = Quaternion::Euler(0, 45, 0) * Vector3::left();
  // Projects the offset from the wall's centre onto the normal, then takes off half the wall's
  // thickness. What remains is the distance from the capsule's axis to the face, which should
  // equal its radius.
  const float distanceFromFace = Vector3::Dot(p - Vector3(3, 1, 0), faceNormal) - 0.5f;
  EXPECT_NEAR(distanceFromFace, 0.5f, 1e-3f);
  EXPECT_GT(p.z, 0.5f);
}

TEST_F(BodyMotionTest, ABodyComesToRestOnTopOfAStaticBox) {
  StaticBox("table", {0, 0.5f, 0}, {4, 1, 4});
  Rigidbody& crate = Crate({0, 0, 0}, 3.0f);
  world.FlushPending();
  StepSeconds(2.0);
  EXPECT_NEAR(crate.position().y, 1.5f, 1e-4f);
  // Unlike the ground case, which expects exactly 0, resting on a box may leave a small vertical
  // speed.
  EXPECT_NEAR(crate.velocity.y, 0.0f, 0.2f);
}

TEST_F(BodyMotionTest, TriggersAndKinematicBodiesDoNotBlockButKinematicCollidersDo) {
  StaticBox("zone", {2, 1, 0}, {1, 2, 2}, /*trigger=*/true);
  auto& door = StaticBox("door", {6, 1, 0}, {1, 2, 2});
  door.AddComponent<Rigidbody>().isKinematic = true;
  Rigidbody& player = Walker("player", {0, 0, 0});
  world.FlushPending();
  for (int i = 0; i < 256; ++i) {
    player.velocity = {3, 0, 0};
    Step();
  }
  // Four seconds at speed 3 would reach 12. The player passes the trigger at x = 2 and stops at
  // the door, whose near face is at 5.5, less the radius 0.5.
  EXPECT_NEAR(player.position().x, 5.0f, 1e-3f);
}

TEST_F(BodyMotionTest, AFrozenHeightBodyIsEasedSidewaysOffAKerbAndGlidesOverAFloor) {
  // The kerb's top edge at x = 0.5, y = 0.1 reaches into the capsule's rounded base.
  StaticBox("kerb", {1, 0.05f, 0}, {1, 0.1f, 4});
  Rigidbody& player = Walker("player", {0.4f, 0, 0});
  world.FlushPending();
  Step(16);
  EXPECT_FLOAT_EQ(player.position().y, 1.0f);
  // The base sphere's centre is at height 0.5, which is 0.4 above the edge. With radius 0.5 it
  // clears the edge at a sideways distance of sqrt(0.25 - 0.16) = 0.3, so x = 0.5 - 0.3 = 0.2.
  EXPECT_NEAR(player.position().x, 0.2f, 1e-3f);  // where the base just clears the edge

  // A floor whose top is a little above the feet pushes only upwards, which is frozen.
  StaticBox("floor", {0, -0.45f, -20}, {40, 1, 10});
  Rigidbody& walker = Walker("walker", {0, 0, -20});
  world.FlushPending();
  walker.velocity = {2, 0, 0};
  Step(32);
  // The floor's top is at -0.45 + 0.5 = 0.05, so the feet are inside it for the whole walk. Half a
  // second at speed 2 must still cover the full unit, with no sideways push.
  EXPECT_NEAR(walker.position().x, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(walker.position().z, -20.0f);
}

}  // namespace
