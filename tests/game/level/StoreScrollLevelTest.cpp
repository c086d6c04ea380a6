#include "engine/view/Camera.h"
#include "game/widgets/WelcomeCanvas.h"
#include "support/GameFixture.h"
#include "support/PointerDriver.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The first level past its tutorial, in the store once the welcome board has gone, on
// the game view of the 1280x720 window (405x720 pixels).
class StoreScrollLevelTest : public testing_support::GameFixture {
 protected:
  std::unique_ptr<testing_support::PointerDriver> finger;

  void SetUp() override {
    GameFixture::SetUp();
    LaunchPastTheTutorial();
    Step();
    world->screen().width = 405;
    world->screen().height = 720;
    StepSeconds(2.0);
    auto* welcome = world->FindObjectOfType<game::WelcomeCanvas>(true);
    for (int i = 0; i < 1000 && welcome && !welcome->hasEnded; ++i) Step();
    ASSERT_TRUE(!welcome || welcome->hasEnded);
    finger = std::make_unique<testing_support::PointerDriver>(*world, dt);
  }
  // Where a point of the store shows, in pixels up the screen.
  float ScreenY(Vector3 at) const { return engine::Camera::main(*world)->WorldToScreenPoint(at).y; }
  // A finger pressed on the store's floor in the middle of the screen, moved `pixels` up
  // (down when negative) over half a second and lifted.
  void Drag(float pixels) {
    const Vector2 from{202.0f, 360.0f};
    finger->Press(from);
    finger->DragTo(from + Vector2{0.0f, pixels}, 32);
    finger->Release();
    StepSeconds(0.2);  // the view settles on its new point
  }
};

const Vector3 kCounter{0.0f, 1.1f, -13.5f};
const Vector3 kDoor{0.0f, 0.0f, -11.0f};
const Vector3 kBackWall{0.0f, 0.0f, -19.0f};

TEST_F(StoreScrollLevelTest, TheViewFollowsTheFingerFromTheBackWallToTheDoor) {
  const float before = ScreenY(kCounter);
  Drag(100.0f);
  const float up = ScreenY(kCounter) - before;
  EXPECT_GT(up, 60.0f) << "the store moved up with the finger";
  EXPECT_LT(up, 130.0f);
  Drag(-200.0f);
  EXPECT_LT(ScreenY(kCounter), before - 60.0f) << "and down with it";

  const float middle = 0.5f * static_cast<float>(world->screen().height);
  Drag(-600.0f);
  EXPECT_NEAR(ScreenY(kBackWall), middle, 30.0f) << "the back wall comes to the middle, no further";
  Drag(600.0f);
  Drag(600.0f);
  EXPECT_NEAR(ScreenY(kDoor), middle, 30.0f) << "the door comes to the middle, no further";
}

}  // namespace
