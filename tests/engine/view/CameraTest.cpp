/*
 * Checks the camera's conversions between world, viewport, screen and rays, and the choice of the
 * main camera. The fixture fixes the screen at 400 by 200 and gives each camera round lens
 * numbers, so most expected points can be worked out by hand. Other tests go out and back through
 * two conversions, which covers turned cameras without hand-made numbers. The aspect comes from
 * the world's screen, so a test that resizes the screen changes what its existing cameras return.
 */
#include "engine/view/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "support/TestWorld.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Compares each axis on its own, so a failure shows which one is off. For screen and viewport
// points z is the distance in front of the camera, in world units.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    world.screen().width = 400;
    world.screen().height = 200;
  }
  // Both lens values are set whatever the projection: size 5 gives a view 10 units high, and 90
  // degrees makes half the view height equal to the distance.
  Camera& MakeCamera(bool orthographic, Vector3 position = {}, Quaternion rotation = {}) {
    auto& o = Make("camera");
    o.transform().SetPositionAndRotation(position, rotation);
    Camera& c = o.AddComponent<Camera>();
    c.orthographic = orthographic;
    c.orthographicSize = 5.0f;
    c.fieldOfView = 90.0f;
    return c;
  }
};

TEST_F(CameraTest, OrthographicCameraMapsItsViewOntoTheScreen) {
  Camera& cam = MakeCamera(true);
  EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
  // Half the height is 5 units, half the width 10 (aspect 2).
  ExpectNear(cam.WorldToScreenPoint({0, 0, 3}), {200, 100, 3});
  ExpectNear(cam.WorldToScreenPoint({10, 5, 7}), {400, 200, 7});
  ExpectNear(cam.WorldToScreenPoint({-10, -5, 1}), {0, 0, 1});
  // The view is 20 units wide, so x = 5 lies a quarter of the width right of the centre: 0.5 + 5 /
  // 20 = 0.75.
  ExpectNear(cam.WorldToViewportPoint({5, 0, 2}), {0.75f, 0.5f, 2});
}

TEST_F(CameraTest, PerspectiveViewWidensWithDistance) {
  Camera& cam = MakeCamera(false);
  // 90 degrees vertically: at distance d the view is d above and below the centre.
  ExpectNear(cam.WorldToViewportPoint({0, 4, 4}), {0.5f, 1.0f, 4});
  ExpectNear(cam.WorldToViewportPoint({0, 4, 8}), {0.5f, 0.75f, 8});
  // At distance 4 the view reaches 4 up and, with aspect 2, 8 to the side, so this point lands on
  // the right edge.
  ExpectNear(cam.WorldToScreenPoint({8, 0, 4}), {400, 100, 4});
}

TEST_F(CameraTest, ScreenPointsGoBackToTheWorldPointsTheyCameFrom) {
  struct Case {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
  };
  const Case cases[] = {
      {"orthographic, straight", true, {0, 0, -10}, {0, 0, 0}},
      {"orthographic, looking down", true, {2, 12, -6}, {50, 20, 0}},
      {"perspective, straight", false, {0, 1, -10}, {0, 0, 0}},
      {"perspective, turned and rolled", false, {-3, 8, 4}, {35, -120, 10}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1.5f, 2, -1}, {-4, 0.5f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera& cam = MakeCamera(c.orthographic, c.position, Quaternion::Euler(c.euler));
    for (const Vector3& p : points) {
      const Vector3 screen = cam.WorldToScreenPoint(p);
      // The points must lie in front of the camera, and the way back needs this depth to pick one
      // point along the line of sight.
      EXPECT_GT(screen.z, 0.0f);
      ExpectNear(cam.ScreenToWorldPoint(screen), p);
      ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(p)), p);
      // The ray through that screen point passes through the world point.
      const engine::Ray ray = cam.ScreenPointToRay({screen.x, screen.y});
      // The projection gives the distance along the ray only if the direction has length 1, so the
      // next check also fails for a direction that is not normalized.
      const float along = Vector3::Dot(p - ray.origin, ray.direction);
      ExpectNear(ray.GetPoint(along), p);
    }
    // Removes this case's camera and runs a frame, so the next case starts without it.
    world.Destroy(cam.sceneObject());
    Step();
  }
}

TEST_F(CameraTest, RayThroughTheScreenCentreGoesAlongTheCameraForward) {
  for (bool orthographic : {true, false}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    Camera& cam = MakeCamera(orthographic, {1, 2, 3}, Quaternion::Euler(30, 45, 0));
    const engine::Ray ray = cam.ScreenPointToRay({200, 100});
    const Vector3 forward = cam.transform().forward();
    ExpectNear(ray.direction, forward);
    // It starts on the near plane, straight in front of the camera.
    ExpectNear(ray.origin, Vector3{1, 2, 3} + forward * cam.nearClipPlane);
    world.Destroy(cam.sceneObject());
    Step();
  }
}

TEST_F(CameraTest, OrthographicRaysAreParallelAndPerspectiveRaysSpread) {
  Camera& ortho = MakeCamera(true);
  ExpectNear(ortho.ScreenPointToRay({0, 0}).direction, {0, 0, 1});
  // The lower left corner of the screen is half the width and half the height from the centre, 10
  // and 5 units, and the ray starts on the near plane.
  ExpectNear(ortho.ScreenPointToRay({0, 0}).origin, {-10, -5, ortho.nearClipPlane});

  Camera& persp = MakeCamera(false);
  // At distance 1 the upper right corner is 2 to the side and 1 up, hence the direction (2, 1, 1)
  // brought to length 1.
  const Vector3 corner = persp.ScreenPointToRay({400, 200}).direction;
  ExpectNear(corner, Vector3{2, 1, 1}.normalized());
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
  Camera& cam = MakeCamera(true);
  // The camera already exists here, so the aspect has to be read from the screen on each call and
  // not kept from creation.
  world.screen().width = 1080;
  world.screen().height = 1920;
  EXPECT_FLOAT_EQ(cam.aspect(), 1080.0f / 1920.0f);
  ExpectNear(cam.WorldToScreenPoint({5.0f * 1080.0f / 1920.0f, 5, 1}), {1080, 1920, 1});
  world.screen().height = 0;  // a minimised window must not divide by zero
  EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedEnabledOne) {
  EXPECT_EQ(Camera::main(world), nullptr);
  Camera& first = MakeCamera(true);
  Camera& tagged = MakeCamera(true);
  // With no tag on either, the one made first is chosen.
  EXPECT_EQ(Camera::main(world), &first);

  tagged.sceneObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(world), &tagged);

  // The tag counts only while the component is enabled and its object is active; each is switched
  // off in turn, and the untagged camera takes over.
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(world), &first);
  tagged.SetEnabled(true);
  tagged.sceneObject().SetActive(false);
  EXPECT_EQ(Camera::main(world), &first);
  // The tagged camera's object is still inactive, so no usable camera is left.
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
