// The outdoor view while a tree of the real level is shaken: it leans in a little
// and comes back, never lurching from one frame to the next.

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/services/cameras/VirtualCamera.h"
#include "game/cameras/MovementCamera.h"
#include "game/orchard/TreeZone.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "support/GameFixture.h"
#include "support/PointerDriver.h"

using namespace engine;
using testing_support::GameFixture;
using testing_support::PointerDriver;

namespace {

// At 64 frames a second, the view's size changes by at most this share of its
// usual size in a frame, and never shrinks below the other share.
constexpr float kMostChangePerFrame = 0.01f;
constexpr float kClosestShare = 0.8f;

class TreeZoomLevelTest : public GameFixture {
 protected:
  VirtualCamera* lens = nullptr;
  float usual = 0.0f;
  game::TreeZone* tree = nullptr;

  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_EQ(dt, 1.0f / 64.0f);
    LaunchOutsidePastTheTutorial();
    lens = world->FindObjectOfType<game::MovementCamera>()->virtualCamera();
    ASSERT_NE(lens, nullptr);
    usual = lens->orthographicSize;
    tree = world->FindObjectOfType<game::TreeZone>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->isRipe());
  }
  // Steps one frame and returns how much the view's size changed in it.
  float StepAndMeasure() {
    const float before = lens->orthographicSize;
    Step();
    return std::fabs(lens->orthographicSize - before);
  }
};

TEST_F(TreeZoomLevelTest, ShakingATreeEasesTheViewInALittleAndLetsItBackOutAsGently) {
  Rigidbody* body = world->FindObjectOfType<game::JoystickPlayerMovementController>()->body;
  const Vector3 at = tree->transform().position() + Vector3{0.0f, 0.0f, 1.7f};
  body->SetPosition({at.x, body->position().y, at.z});
  float most = 0.0f;
  float closest = usual;
  for (int i = 0; i < 3 * 64; ++i) {
    most = std::max(most, StepAndMeasure());
    closest = std::min(closest, lens->orthographicSize);
  }
  ASSERT_TRUE(tree->isShaking());
  EXPECT_LT(closest, usual) << "the view leans in while the tree is shaken";
  EXPECT_GE(closest, kClosestShare * usual) << "but only a little";
  EXPECT_LE(most, kMostChangePerFrame * usual) << "and gently";

  PointerDriver finger(*world, dt);
  finger.Press({540.0f, 900.0f});
  most = 0.0f;
  for (int i = 0; i < 10 * 64 && tree->isShaking(); ++i) {
    const float before = lens->orthographicSize;
    finger.DragTo(finger.position() + Vector2{i % 2 == 0 ? 40.0f : -40.0f, 0.0f});
    most = std::max(most, std::fabs(lens->orthographicSize - before));
  }
  finger.Release();
  ASSERT_FALSE(tree->isShaking()) << "the crop is down";
  for (int i = 0; i < 3 * 64; ++i) most = std::max(most, StepAndMeasure());
  EXPECT_LE(most, kMostChangePerFrame * usual) << "the way back is as gentle";
  EXPECT_FLOAT_EQ(lens->orthographicSize, usual);
}

}  // namespace
