#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/orchard/TreeZone.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/SwerveTutorial.h"
#include "game/ui/UIManager.h"
#include "support/GameFixture.h"
#include "support/PointerDriver.h"

using namespace engine;
using testing_support::GameFixture;
using testing_support::PointerDriver;

namespace {

// The first level past the tutorial, the player outside by the first lemon trees.
class SwipeHintLevelTest : public GameFixture {
 protected:
  game::SwerveTutorial* hint = nullptr;
  game::TreeZone* tree = nullptr;
  game::TutorialManager* tutorial = nullptr;
  std::unique_ptr<PointerDriver> finger;

  void SetUp() override {
    GameFixture::SetUp();
    LaunchOutsidePastTheTutorial();
    auto* ui = world->FindObjectOfType<game::UIManager>();
    ASSERT_NE(ui, nullptr);
    hint = ui->swerveTutorial;
    ASSERT_NE(hint, nullptr);
    tree = world->FindObjectOfType<game::TreeZone>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->isRipe());
    tutorial = world->FindObjectOfType<game::TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    finger = std::make_unique<PointerDriver>(*world, dt);
  }

  // What the screen shows: a hint image that is drawn.
  bool HintShown() const {
    return std::any_of(hint->images.begin(), hint->images.end(),
                       [](const Image* image) { return image && image->isActiveAndEnabled(); });
  }
  // Comes to rest in front of the trunk with the screen untouched, as a player does.
  void RestUnderTheTree() {
    Rigidbody* body = world->FindObjectOfType<game::JoystickPlayerMovementController>()->body;
    const Vector3 at = tree->transform().position() + Vector3{0.0f, 0.0f, 1.7f};
    body->SetPosition({at.x, body->position().y, at.z});
    Step(3);
  }
  // Swipes back and forth until the whole crop is down (or `seconds` pass).
  void SwipeTheCropDown(double seconds = 10.0) {
    finger->Press({540.0f, 900.0f});
    for (int i = 0; i < static_cast<int>(seconds / dt) && tree->isShaking(); ++i) {
      const float dx = i % 2 == 0 ? 40.0f : -40.0f;
      finger->DragTo(finger->position() + Vector2{dx, 0.0f});
    }
    finger->Release();
  }
};

TEST_F(SwipeHintLevelTest, TheHintSweepsWhileATreeIsShakenAndGoesWhenTheCropIsDown) {
  EXPECT_FALSE(HintShown()) << "no tree is shaken yet";
  RestUnderTheTree();
  ASSERT_TRUE(tree->isShaking());
  EXPECT_TRUE(HintShown());
  EXPECT_TRUE(hint->isSweeping());

  SwipeTheCropDown();
  ASSERT_FALSE(tree->isShaking()) << "the crop is down";
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(hint->isSweeping());
}

TEST_F(SwipeHintLevelTest, ABridgeViewHidesTheHintForItsStayAndLeavesItAsItWas) {
  // Walking: the view ends with no hint on screen.
  tutorial->ShowFirstBridge();
  Step();
  EXPECT_FALSE(HintShown());
  StepSeconds(tutorial->cameraStayDuration + 0.1);
  ASSERT_FALSE(tutorial->isShowingView());
  EXPECT_FALSE(HintShown()) << "no still hand once the view is over";

  // Shaking: the hint is away for the view and sweeps again after it.
  RestUnderTheTree();
  ASSERT_TRUE(tree->isShaking());
  tutorial->ShowSecondBridge();
  Step();
  EXPECT_FALSE(HintShown());
  StepSeconds(tutorial->cameraStayDuration + 0.1);
  ASSERT_FALSE(tutorial->isShowingView());
  EXPECT_TRUE(HintShown());
  EXPECT_TRUE(hint->isSweeping());

  SwipeTheCropDown();
  EXPECT_FALSE(HintShown());
}

}  // namespace
