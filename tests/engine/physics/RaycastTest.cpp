/*
 * Checks physics ray and sphere queries against small scenes of boxes, spheres and capsules. Each
 * test builds its objects, calls world.FlushPending(), then queries physics() directly with no
 * physics step in between. The plain tests cover which colliders are reported: order, layers,
 * triggers, disabled objects, range and bad input. The parameterized test builds one shape per
 * case and compares distance, normal and hit point with values worked out by hand.
 */
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

#include "PhysicsScene.h"
#include "engine/core/Ray.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, ReturnsTheNearestColliderAlongTheRay) {
  // The far box is made first, so creation order cannot pass for distance order. The near box's
  // front face is at 5 - 0.5 = 4.5.
  StaticBox("far", {0, 0, 10}, Vector3::one());
  StaticBox("near", {0, 0, 5}, Vector3::one());
  world.FlushPending();

  const auto hit = physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->sceneObject().name, "near");
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-5f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);

  const auto all = physics().RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->sceneObject().name, "near");
  EXPECT_EQ(all[1].collider->sceneObject().name, "far");
}

TEST_F(RaycastTest, LayerMaskSkipsObjectsOnOtherLayers) {
  physics().layers().SetLayerName(8, "Ground");
  physics().layers().SetLayerName(9, "Fruit");
  auto& ground = StaticBox("ground", {0, 0, 5}, Vector3::one());
  ground.layer = 8;
  auto& fruit = StaticBox("fruit", {0, 0, 10}, Vector3::one());
  fruit.layer = 9;
  world.FlushPending();
  const Ray ray({0, 0, 0}, {0, 0, 1});

  const auto fruitOnly = physics().Raycast(ray, INFINITY, physics().layers().GetMask("Fruit"));
  ASSERT_TRUE(fruitOnly.has_value());
  EXPECT_EQ(fruitOnly->collider->sceneObject().name, "fruit");
  // With both layers in the mask the nearer box wins: the mask filters but does not rank.
  EXPECT_EQ(physics().Raycast(ray, INFINITY, physics().layers().GetMask("Ground", "Fruit"))->collider,
            ground.GetComponent<Collider>());
  // No object here is on layer 3, and a mask of 0 lets no layer through.
  EXPECT_FALSE(physics().Raycast(ray, INFINITY, LayerMask::Bit(3)).has_value());
  EXPECT_FALSE(physics().Raycast(ray, INFINITY, 0).has_value());
}

TEST_F(RaycastTest, TriggersAreSkippedWhenAskedToIgnoreThem) {
  StaticBox("zone", {0, 0, 3}, {2, 2, 2}, /*trigger=*/true);
  StaticBox("wall", {0, 0, 8}, Vector3::one());
  world.FlushPending();
  const Ray ray({0, 0, 0}, {0, 0, 1});

  EXPECT_EQ(physics().Raycast(ray)->collider->sceneObject().name, "zone");
  // ~0 keeps every layer, so the trigger setting alone makes the ray pass the zone.
  EXPECT_EQ(physics().Raycast(ray, INFINITY, ~0, QueryTriggers::Ignore)->collider->sceneObject().name, "wall");
}

TEST_F(RaycastTest, IgnoresDisabledInactiveAndOutOfRangeColliders) {
  auto& a = StaticBox("a", {0, 0, 2}, Vector3::one());
  auto& b = StaticBox("b", {0, 0, 4}, Vector3::one());
  StaticBox("c", {0, 0, 6}, Vector3::one());
  world.FlushPending();
  const Ray ray({0, 0, 0}, {0, 0, 1});

  // No flush or step follows these two changes: the next query has to see them at once.
  a.GetComponent<Collider>()->SetEnabled(false);
  b.SetActive(false);
  EXPECT_EQ(physics().Raycast(ray)->collider->sceneObject().name, "c");
  // The front face of c is at 6 - 0.5 = 5.5, beyond the limit of 5.
  EXPECT_FALSE(physics().Raycast(ray, 5.0f).has_value());

  b.SetActive(true);
  EXPECT_EQ(physics().Raycast(ray)->collider->sceneObject().name, "b");
}

TEST_F(RaycastTest, ARayStartingInsideAColliderReachesWhatLiesBeyond) {
  // The zone spans -2 to 2 on each axis, so the ray starts inside it. Triggers are hit by default,
  // so it is the start inside that leaves the zone out.
  StaticBox("zone", {0, 0, 0}, {4, 4, 4}, /*trigger=*/true);
  StaticBox("wall", {0, 0, 6}, Vector3::one());
  world.FlushPending();
  EXPECT_EQ(physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}))->collider->sceneObject().name, "wall");
}

// Each shape, hit from outside: where the ray enters and the surface normal there.
struct ShapeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the cases cannot capture anything.
  void (*build)(SceneObject&);
  Ray ray;
  float distance;
  Vector3 normal;
};
// Tests are named by their case, not by a dump of the struct's bytes.
inline void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class RaycastShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RaycastShapeTest, HitsTheShapeSurfaceInWorldSpace) {
  const ShapeCase& c = GetParam();
  auto& o = Make(c.name);
  c.build(o);
  world.FlushPending();

  const auto hit = physics().Raycast(c.ray);
  ASSERT_TRUE(hit.has_value()) << c.name;
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
  EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f) << c.name;
  EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f) << c.name;
  EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f) << c.name;
  const Vector3 expected = c.ray.GetPoint(c.distance);
  EXPECT_NEAR(Vector3::Distance(hit->point, expected), 0.0f, 1e-4f) << c.name;
}

const float kDiag = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapeTest,
    ::testing::Values(
        ShapeCase{"sphere",
                  [](SceneObject& o) {
                    o.transform().SetPosition({0, 0, 5});
                    o.AddComponent<SphereCollider>().radius = 1.0f;
                  },
                  Ray({0, 0, 0}, {0, 0, 1}), 4.0f, {0, 0, -1}},
        ShapeCase{"sphere scaled by its largest axis",
                  [](SceneObject& o) {
                    o.transform().SetPosition({0, 0, 5});
                    // The radius grows by the largest scale, 3, although the ray runs along Z
                    // where the scale is 1: 5 - 1 * 3 = 2.
                    o.transform().SetLocalScale({1, 3, 1});
                    o.AddComponent<SphereCollider>().radius = 1.0f;
                  },
                  Ray({0, 0, 0}, {0, 0, 1}), 2.0f, {0, 0, -1}},
        ShapeCase{"box turned 45 degrees meets the ray at its edge",
                  [](SceneObject& o) {
                    o.transform().SetPosition({0, 0, 5});
                    // The edge facing the ray is sqrt(2) in front of the centre. The ray is 0.5 to
                    // the side, where the 45 degree face lies 0.5 further back: 5 - 1.414 + 0.5 =
                    // 4.086.
                    o.transform().SetRotation(Quaternion::Euler(0, 45, 0));
                    o.AddComponent<BoxCollider>().size = {2, 2, 2};
                  },
                  Ray({0.5f, 0, 0}, {0, 0, 1}), 5.0f - std::sqrt(2.0f) + 0.5f, {kDiag, 0, -kDiag}},
        ShapeCase{"box with an offset centre and a scale",
                  [](SceneObject& o) {
                    o.transform().SetPosition({0, 0, 0});
                    o.transform().SetLocalScale({2, 2, 2});
                    auto& b = o.AddComponent<BoxCollider>();
                    // The scale applies to the offset too: the centre is at y = 6 and the top at 6
                    // + 1 = 7, so the ray travels 20 - 7 = 13.
                    b.center = {0, 3, 0};
                    b.size = {1, 1, 1};
                  },
                  Ray({0, 20, 0}, {0, -1, 0}), 13.0f, {0, 1, 0}},
        ShapeCase{"capsule side",
                  [](SceneObject& o) {
                    o.transform().SetPosition({0, 1, 5});
                    // The expected 4.5 relies on the default radius of 0.5, and the next case on
                    // the default height of 2.
                    o.AddComponent<CapsuleCollider>();
                  },
                  Ray({0, 1.2f, 0}, {0, 0, 1}), 4.5f, {0, 0, -1}},
        ShapeCase{"capsule rounded top",
                  [](SceneObject& o) {
                    o.transform().SetPosition({0, 0, 0});
                    o.AddComponent<CapsuleCollider>();
                  },
                  Ray({0, 10, 0}, {0, -1, 0}), 9.0f, {0, 1, 0}},
        ShapeCase{"capsule along X",
                  [](SceneObject& o) {
                    auto& c = o.AddComponent<CapsuleCollider>();
                    c.direction = CapsuleDirection::X;
                    // Height includes the rounded ends: the capsule spans x = -2 to 2, so a ray
                    // from -10 travels 8.
                    c.height = 4.0f;
                  },
                  Ray({-10, 0, 0}, {1, 0, 0}), 8.0f, {-1, 0, 0}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
      // GoogleTest allows only letters, digits and underscores here, so spaces become underscores.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(RaycastTest, OverlapSphereFindsTouchingCollidersOnTheMask) {
  // Its nearest point is at 1.5 - 0.5 = 1, exactly the query radius: touching counts as overlap.
  auto& near = Sphere("near", {1.5f, 0, 0}, 0.5f);
  Sphere("far", {3, 0, 0}, 0.5f);
  auto& zone = StaticBox("zone", {0, 0, 0}, {1, 1, 1}, /*trigger=*/true);
  zone.layer = 4;
  world.FlushPending();

  const auto found = physics().OverlapSphere({0, 0, 0}, 1.0f);
  ASSERT_EQ(found.size(), 2u);
  // The zone contains the query centre yet comes second: results are in creation order here, not
  // by distance.
  EXPECT_EQ(found[0]->sceneObject().name, "near");
  EXPECT_EQ(found[1]->sceneObject().name, "zone");
  EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1.0f, ~LayerMask::Bit(4)).size(), 1u);
  EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1.0f, ~0, QueryTriggers::Ignore).front(),
            near.GetComponent<Collider>());
}

TEST_F(RaycastTest, BadQueriesAreReportedAndFindNothing) {
  StaticBox("wall", {0, 0, 5}, Vector3::one());
  world.FlushPending();
  Ray noDirection;
  noDirection.direction = Vector3::zero();

  EXPECT_FALSE(physics().Raycast(noDirection).has_value());
  EXPECT_FALSE(physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}), -1.0f).has_value());
  // The query is centred on the wall, so only the negative radius keeps the result empty.
  EXPECT_TRUE(physics().OverlapSphere({0, 0, 5}, -1.0f).empty());
  EXPECT_TRUE(world.log().Contains("Raycast ignored"));
  EXPECT_TRUE(world.log().Contains("OverlapSphere ignored"));
}

}  // namespace
