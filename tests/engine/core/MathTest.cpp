/*
 * Checks the rotation, interpolation, smoothing and random helpers against values worked out by
 * hand. Exact comparisons are used where a result is clamped or exactly representable, and
 * tolerances where trigonometry or repeated steps round.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Vector2.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerAnglesRoundTripAndTurnTheExpectedWay) {
  struct Case { Vector3 euler; Vector3 forwardAfter; };
  // Positive pitch turns forward downwards. For pitch 30 and yaw 45, x and z are cos 30 * sin 45 =
  // 0.612372 and y is -sin 30 = -0.5.
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}},
      {{0, 180, 0}, {0, 0, -1}},
      {{-90, 0, 0}, {0, 1, 0}},
      {{30, 45, 0}, {0.612372f, -0.5f, 0.612372f}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::Euler(c.euler);
    ExpectNear(q * Vector3::forward(), c.forwardAfter);
    // The rotations are compared and not the angles, because different angle triples can describe
    // the same rotation, as happens at a pitch of -90.
    const Quaternion back = Quaternion::Euler(q.eulerAngles());
    EXPECT_NEAR(Quaternion::Angle(q, back), 0.0f, 0.05f) << c.euler.x << "," << c.euler.y;
  }
  ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
  ExpectNear(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST(Math, LookRotationRotateTowardsAndAngle) {
  const Quaternion look = Quaternion::LookRotation({1, 0, 0});
  ExpectNear(look * Vector3::forward(), {1, 0, 0});
  ExpectNear(look * Vector3::up(), {0, 1, 0});
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), look), 90.0f, 1e-3f);
  const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), look, 30.0f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), 30.0f, 1e-2f);
  // The remaining angle is 90, so a step of 200 must stop exactly on the target.
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), look, 200.0f), look);
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
}

TEST(Math, ScalarHelpers) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 3.0f), 4.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  // Equal ends would mean dividing by zero; the result is defined as 0.
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
  // Goes the short way across 360, giving 20 and not -340.
  EXPECT_NEAR(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f, 1e-4f);
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Vector2::ClampMagnitude({3, 4}, 1.0f).magnitude(), 1.0f);
}

TEST(Math, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
  float x = 0.0f, v = 0.0f, highest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 64.0f);
    highest = std::max(highest, x);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  EXPECT_LE(highest, 10.0f);
  Vector3 p{}, pv{};
  for (int i = 0; i < 200; ++i) p = Mathf::SmoothDamp(p, Vector3{0, 0, 5}, pv, 0.2f, 1.0f / 64.0f);
  EXPECT_NEAR(p.z, 5.0f, 1e-3f);
}

TEST(Math, RandomIsSeededAndStaysInRange) {
  Random a(7), b(7);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.Range(3, 6);
    EXPECT_EQ(x, b.Range(3, 6));
    ASSERT_GE(x, 3);
    ASSERT_LT(x, 6);
    sawMin |= x == 3;
    // The integer upper bound is exclusive, so 5 is the highest value to expect.
    sawMax |= x == 5;
    const float f = a.Range(-1.0f, 1.0f);
    // The result is dropped, but b must make the same draws as a to stay in step with it.
    b.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(a.Range(4, 4), 4);
}

}  // namespace
