/*
 * Checks shape overlap and bounds, how colliders follow their scene objects, and layer names and
 * masks. The geometry tests work on bare ColliderShape values from the small builders below and
 * need no scene. The collider tests use a PhysicsTest world, since transforms, hierarchy and
 * logging matter there, and flush new objects before reading their colliders. The layer tests give
 * each LayerMask its own DebugLog and look there for the reported errors.
 */
#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ShapeQueries.h"

using namespace engine;

namespace {

ColliderShape Cube(Vector3 c, float yaw = 0.0f, Vector3 half = {0.5f, 0.5f, 0.5f}) {
  return ColliderShape::Box(c, Quaternion::Euler(0, yaw, 0), half);
}
// A ball is a pill whose two ends coincide, so both are built by ColliderShape::Round.
ColliderShape Ball(Vector3 c, float r = 0.5f) { return ColliderShape::Round(c, c, r); }
ColliderShape Pill(Vector3 a, Vector3 b, float r = 0.5f) { return ColliderShape::Round(a, b, r); }

struct OverlapCase {
  const char* name;
  ColliderShape a;
  ColliderShape b;
  bool overlaps;
  Vector3 push;  // the move of a that separates them, when they overlap
};

TEST(ShapeQueriesTest, OverlapAndShortestPushOutForEachPairOfShapes) {
  const float s2 = std::sqrt(2.0f);
  // Each push is the shortest way out for a. Balls of radius 0.5 at distance 0.8 overlap by 1 -
  // 0.8 = 0.2, and a moves away from b, towards -x. Touching counts as an overlap with a zero
  // push. A ball centred inside a cube at x = 0.3 has to reach 0.5 + 0.5 = 1, a push of 0.7.
  const OverlapCase cases[] = {
      {"balls apart", Ball({0, 0, 0}), Ball({1.1f, 0, 0}), false, {}},
      {"balls overlapping", Ball({0, 0, 0}), Ball({0.8f, 0, 0}), true, {-0.2f, 0, 0}},
      {"balls touching", Ball({0, 0, 0}), Ball({1, 0, 0}), true, {0, 0, 0}},
      {"pills side by side", Pill({0, 0, 0}, {0, 2, 0}), Pill({0.9f, 1, 0}, {0.9f, 3, 0}), true, {-0.1f, 0, 0}},
      {"pills crossing above each other", Pill({-1, 0, 0}, {1, 0, 0}), Pill({0, 0.9f, -1}, {0, 0.9f, 1}), true,
       {0, -0.1f, 0}},
      {"cubes apart", Cube({0, 0, 0}), Cube({1.2f, 0, 0}), false, {}},
      {"cubes overlapping along the shortest axis", Cube({0, 0, 0}), Cube({0.9f, 0.5f, 0}), true, {-0.1f, 0, 0}},
      // Their bounds overlap, but the turned cube's corner stops short of the other's face.
      {"turned cubes near a corner", Cube({0, 0, 0}, 45), Cube({1.3f, 0, 1.3f}), false, {}},
      {"turned cube's corner in a face", Cube({0, 0, 0}, 45), Cube({s2 / 2 + 0.4f, 0, 0}), true, {-0.1f, 0, 0}},
      {"ball beside a cube", Ball({0.9f, 0, 0}), Cube({0, 0, 0}), true, {0.1f, 0, 0}},
      {"ball past a cube's corner", Ball({0.9f, 0.9f, 0}), Cube({0, 0, 0}), false, {}},
      {"ball centre inside a cube", Ball({0.3f, 0, 0}), Cube({0, 0, 0}), true, {0.7f, 0, 0}},
      {"cube under a ball", Cube({0, 0, 0}), Ball({0, 0.9f, 0}), true, {0, -0.1f, 0}},
      {"pill lying through a cube", Pill({-2, 0.3f, 0}, {2, 0.3f, 0}), Cube({0, 0, 0}), true, {0, 0.7f, 0}},
  };
  for (const OverlapCase& c : cases) {
    const auto push = ShapeQueries::Penetration(c.a, c.b);
    ASSERT_EQ(push.has_value(), c.overlaps) << c.name;
    // After the assert, no push means that none was expected, so there is nothing to compare.
    if (!push) continue;
    EXPECT_NEAR(push->x, c.push.x, 1e-3f) << c.name;
    EXPECT_NEAR(push->y, c.push.y, 1e-3f) << c.name;
    EXPECT_NEAR(push->z, c.push.z, 1e-3f) << c.name;
  }
}

TEST(ShapeQueriesTest, BoundsOfATurnedBoxAndAPillEncloseThem) {
  const Bounds box = Cube({1, 2, 3}, 45).bounds();
  // At 45 degrees the half size along X is 0.5 * cos 45 + 0.5 * sin 45 = 0.707, which is
  // sqrt(0.5). The turn is about Y, so the height stays 0.5.
  EXPECT_NEAR(box.extents.x, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(box.extents.y, 0.5f, 1e-5f);
  const Bounds pill = Pill({0, 0, 0}, {0, 2, 0}).bounds();
  EXPECT_EQ(pill.min(), Vector3(-0.5f, -0.5f, -0.5f));
  EXPECT_EQ(pill.max(), Vector3(0.5f, 2.5f, 0.5f));
}

class ColliderShapeTest : public physics_test::PhysicsTest {};

TEST_F(ColliderShapeTest, CollidersFollowTheirWorldTransform) {
  auto& parent = Make("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  auto& child = Make("child", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  auto& capsule = child.AddComponent<CapsuleCollider>();
  capsule.center = {0, 1, 0};
  world.FlushPending();

  const Bounds b = capsule.bounds();
  // The parent's scale of 2 applies to the child's position, the capsule's centre and its size: x
  // = 10 + 1 * 2 = 12 and y = 1 * 2 = 2. The default radius 0.5 and height 2 give half sizes of 1
  // and 2.
  EXPECT_EQ(b.center, Vector3(12, 2, 0));
  EXPECT_EQ(b.extents, Vector3(1, 2, 1));
  EXPECT_EQ(capsule.ClosestPoint({20, 2, 0}), Vector3(13, 2, 0));
}

TEST_F(ColliderShapeTest, ABadSizeIsReportedOnceWithTheObjectAndUsedAsItsMagnitude) {
  auto& crate = StaticBox("crate", {0, 0, 0}, {-2, 2, 2});
  auto& box = *crate.GetComponent<BoxCollider>();
  world.FlushPending();
  EXPECT_EQ(box.bounds().extents, Vector3(1, 1, 1));
  // A second read, to show that the warning is not repeated.
  box.bounds();
  int warnings = 0;
  for (const auto& line : world.log().lines()) warnings += line.text.find("'crate'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(world.log().Contains("size"));
}

TEST_F(ColliderShapeTest, AttachedRigidbodyIsTheNearestEnabledBodyUpTheHierarchy) {
  auto& cart = Make("cart");
  auto& body = cart.AddComponent<Rigidbody>();
  auto& wheel = Make("wheel", &cart.transform());
  auto& collider = wheel.AddComponent<SphereCollider>();
  auto& post = StaticBox("post", {5, 0, 0}, Vector3::one());
  world.FlushPending();

  EXPECT_EQ(collider.attachedRigidbody(), &body);
  EXPECT_EQ(post.GetComponent<Collider>()->attachedRigidbody(), nullptr);
  // No flush follows: the lookup has to notice the disabled body at once.
  body.SetEnabled(false);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
}

TEST(LayerMaskTest, NamesLayersAndBuildsMasks) {
  DebugLog log;
  LayerMask layers(log);
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.NameToLayer("UI"), 5);
  EXPECT_EQ(layers.SetLayerName(8, "Player"), LayerNameResult::Named);
  EXPECT_EQ(layers.SetLayerName(31, "Last"), LayerNameResult::Named);
  EXPECT_EQ(layers.LayerToName(8), "Player");
  EXPECT_EQ(layers.GetMask("Player", "Default"), (1 << 8) | 1);
  EXPECT_EQ(layers.GetMask("Last"), LayerMask::Bit(31));
  // Layer 31 is the top bit of a 32-bit mask; the check on 30 shows that it does not spill into
  // its neighbour.
  EXPECT_TRUE(LayerMask::Contains(layers.GetMask("Last"), 31));
  EXPECT_FALSE(LayerMask::Contains(layers.GetMask("Last"), 30));
}

TEST(LayerMaskTest, BadNamesAndLayersAreReportedAndChangeNothing) {
  DebugLog log;
  LayerMask layers(log);
  layers.SetLayerName(8, "Player");
  EXPECT_EQ(layers.SetLayerName(32, "Far"), LayerNameResult::LayerOutOfRange);
  EXPECT_EQ(layers.SetLayerName(-1, "Far"), LayerNameResult::LayerOutOfRange);
  EXPECT_EQ(layers.SetLayerName(9, "Player"), LayerNameResult::NameInUse);
  EXPECT_EQ(layers.LayerToName(9), "");
  EXPECT_EQ(layers.NameToLayer("Player"), 8);
  // An unknown name is logged and adds no bit, while the known name still counts.
  EXPECT_EQ(layers.GetMask("Player", "Nope"), 1 << 8);
  EXPECT_TRUE(log.Contains("'Nope'"));
  EXPECT_TRUE(log.Contains("layers are 0 to 31"));
  // A layer out of range gives an empty mask instead of a shift past the mask's width.
  EXPECT_EQ(LayerMask::Bit(40), 0);
}

}  // namespace
