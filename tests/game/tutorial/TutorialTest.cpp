/*
 * Starts the whole game from a chosen save and follows the tutorial through its stages, checking
 * what is shown and what is written to the save file. A test calls Boot with a stage number, then
 * calls the tutorial's report methods directly, in the way the game would. A report counts when
 * the tutorial stands at the stage it belongs to, so the order of calls in these tests matters.
 * The later tests cover the camera views, which borrow the camera and must give back the controls
 * that fit where the player stands, inside or outside.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/ObjectNames.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/SimpleAnimation.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/store/TankManagement.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/SwerveTutorial.h"
#include "support/GameFixture.h"

namespace {

using game::Stages;

class TutorialTest : public testing_support::GameFixture {
 protected:
  // The save has to be written before Launch, since the stage is read while the game starts. The
  // few steps afterwards let the scene settle before the tutorial is looked up.
  void Boot(int32_t savedStage) {
    game::SaveData save;
    save.tutorialStage = savedStage;
    WriteSave(save);
    Launch();
    Step(4);
    tutorial = world->FindObjectOfType<game::TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
  }
  // Hidden objects are not found by name: these look through the tutorial's own references.
  bool WorldArrowShown() const { return tutorial->worldTutorialArrow->activeSelf(); }
  bool UiArrowShown() const { return tutorial->uiTutorialArrow->sceneObject().activeSelf(); }
  bool PanelShown() const { return tutorial->tutorialCanvas->activeSelf(); }
  std::string PanelText() const { return tutorial->tutorialText->text; }
  // Here a null result is the answer: a hidden set is not found by name, so it counts as not
  // shown.
  bool SetShown(const char* name) const { return world->Find(name) != nullptr; }
  engine::FloatingJoystick& joystick() { return world->system<engine::FloatingJoystick>(); }
  game::VirtualCameraHandler& cameras() { return *tutorial->virtualCameraHandler; }
  // Out of the store, once the camera has blended and the joystick is back.
  void GoOutside() {
    world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
    StepSeconds(2.0);
  }
  // The world arrow sits over `place` (its bobbing moves it along y only).
  void ExpectArrowOver(const engine::Transform& place) const {
    const engine::Vector3 arrow = tutorial->worldTutorialArrow->transform().position();
    const engine::Vector3 at = place.position();
    EXPECT_NEAR(arrow.x, at.x, 1e-3f);
    EXPECT_NEAR(arrow.z, at.z, 1e-3f);
    EXPECT_GT(arrow.y, at.y) << "over it, bobbing or not";
  }

  // Set by Boot, or by the test that launches on its own; the helpers above read through it
  // without a check.
  game::TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialTest, AFreshSaveWritesTheFirstStageAndLocksTheLemonadeTankWithItsStartingJuice) {
  // Boot is not used because it would write a save. With none on disk, the 0 read back below must
  // come from the launch itself.
  Launch();
  Step(4);
  tutorial = world->FindObjectOfType<game::TutorialManager>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(ReadSave().tutorialStage, 0);
  EXPECT_EQ(tutorial->tutorialStage(), Stages::TankCrate);
  const game::TankManagement& tank = *tutorial->lemonadeTank;
  EXPECT_TRUE(tank.isCrated());
  EXPECT_FALSE(tank.IsTankOpen());
  EXPECT_FLOAT_EQ(tank.readyToMakeJuice, static_cast<float>(tutorial->tutorialStartJuice));
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, tutorial->tutorialStartJuice);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(PanelText(), tutorial->openCrateText);
  EXPECT_FALSE(WorldArrowShown()) << "the crate jumps under its arrow once a customer orders";
  EXPECT_FALSE(SetShown(content::names::kInStoreButtons)) << "the exit control waits for its turn";
}

// One row of the resume table. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct ResumeCase {
  std::string name;
  // A plain number, as it stands in the file, so that a row can hold any value a player may have
  // quit with.
  int32_t saved;
  Stages resumed;
  bool crated;
  // One flag for both, because the arrow and the crate's jumping are expected to go on and off
  // together.
  bool arrowAndJump;
  bool panel;
};
// Lets a failing case be reported by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const ResumeCase& c) { return os << c.name; }

class TutorialResumeTest : public TutorialTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(TutorialResumeTest, ASessionResumesFromTheSavedStage) {
  const ResumeCase& c = GetParam();
  Boot(c.saved);
  EXPECT_EQ(tutorial->tutorialStage(), c.resumed);
  // The resumed stage must also replace the old number in the file. A save of 5, for example,
  // resumes at WaitUntilBridge and has to read as that stage afterwards.
  EXPECT_EQ(ReadSave().tutorialStage, static_cast<int32_t>(c.resumed)) << "what the next start reads";
  const game::TankManagement& tank = *tutorial->lemonadeTank;
  EXPECT_EQ(tank.isCrated(), c.crated);
  EXPECT_EQ(WorldArrowShown(), c.arrowAndJump);
  EXPECT_EQ(tank.crate->GetComponent<engine::SimpleAnimation>()->isPlaying(), c.arrowAndJump);
  if (c.arrowAndJump) ExpectArrowOver(tank.transform());
  EXPECT_EQ(PanelShown(), c.panel);
  EXPECT_FALSE(UiArrowShown());
}

// The rows cover three outcomes. Saves 0 and 1 come back to the same crate stage, 2, 5 and 9 skip
// ahead to WaitUntilBridge with the tank open, and 11 is kept as it is.
INSTANTIATE_TEST_SUITE_P(
    Stages, TutorialResumeTest,
    ::testing::Values(
        ResumeCase{"AtTheCrate", 0, Stages::TankCrate, true, false, true},
        ResumeCase{"QuitWhileTheCrateJumpedItJumpsAgain", 1, Stages::TankCrateJumping, true, true, true},
        ResumeCase{"QuitWhileServingStartsPastTheTutorial", 2, Stages::WaitUntilBridge, false, false, false},
        ResumeCase{"QuitAtTheTreeStartsPastTheTutorial", 5, Stages::WaitUntilBridge, false, false, false},
        ResumeCase{"QuitAtTheUpgradesStartsPastTheTutorial", 9, Stages::WaitUntilBridge, false, false, false},
        ResumeCase{"PastTheFirstBridgeStaysThere", 11, Stages::ShowBridgeOne, false, false, false}),
    [](const auto& info) { return info.param.name; });

// The first level's round, reported as the game reports it, with reports that come
// at the wrong moment in between: each moves the tutorial only from its own stage,
// and every step is in the file at once.
TEST_F(TutorialTest, EachReportMovesTheTutorialOnlyFromItsOwnStageAndIsSavedAtOnce) {
  // A saved -1 also begins at the crate, as the first check shows.
  Boot(-1);
  // Checks the stage in memory and the one on disk together after each report, so a step that
  // moved but was not saved fails at once.
  auto expectStage = [this](Stages stage, const char* after) {
    EXPECT_EQ(tutorial->tutorialStage(), stage) << after;
    EXPECT_EQ(ReadSave().tutorialStage, static_cast<int32_t>(stage)) << after;
  };
  // Both belong to stages far ahead, and neither may move the tutorial or change the file.
  tutorial->ShowDropZone();
  tutorial->EndPlayerUpgrades();
  expectStage(Stages::TankCrate, "reports of later stages");

  tutorial->StartCrateJumping();
  expectStage(Stages::TankCrateJumping, "a customer's order");
  EXPECT_TRUE(WorldArrowShown());
  tutorial->StopCrateJumping();
  expectStage(Stages::JumpingFinished, "the crate opened");
  EXPECT_FALSE(WorldArrowShown());
  EXPECT_FALSE(PanelShown());

  tutorial->OpenInStoreUI();
  expectStage(Stages::JumpingFinished, "a cup served while the tank still holds juice");
  // Two things are needed here: the tank reported dry, and then a cup served. The same
  // OpenInStoreUI call was ignored two lines earlier because the first was missing.
  tutorial->GlassEmpty();
  tutorial->OpenInStoreUI();
  expectStage(Stages::JuiceFinished, "the first cup served after the tank ran dry");
  EXPECT_TRUE(SetShown(content::names::kInStoreButtons));
  EXPECT_TRUE(UiArrowShown());
  EXPECT_EQ(PanelText(), tutorial->exitShopText);
  const engine::RectTransform& exit = *tutorial->leaveStoreButton;
  // A larger y is higher on the screen, so the arrow sits over the control and points down at it.
  EXPECT_GT(tutorial->uiTutorialArrow->screenRect().y, exit.screenRect().y) << "above the exit control";

  // The same report is made twice, before and after ShowExit, and moves the tutorial the second
  // time alone.
  tutorial->ShowFirstZone();
  expectStage(Stages::JuiceFinished, "leaving the door's trigger before going out");
  tutorial->ShowExit();
  expectStage(Stages::ShowExit, "the exit pressed");
  EXPECT_FALSE(UiArrowShown());
  tutorial->ShowFirstZone();
  expectStage(Stages::ShowTree, "out through the door");
  ExpectArrowOver(*tutorial->firstZone);
  EXPECT_EQ(PanelText(), tutorial->showTreeText);

  tutorial->ShowDropZone();
  expectStage(Stages::ShowTree, "a drop reported before any shaking");
  tutorial->StartShakingTree();
  expectStage(Stages::ShakeTree, "shaking");
  EXPECT_TRUE(WorldArrowShown()) << "the arrow stays where it stopped";
  EXPECT_FALSE(PanelShown());
  tutorial->ShowDropZone();
  expectStage(Stages::ShowDropZone, "the crop is down");
  EXPECT_TRUE(tutorial->entryBlocker->activeSelf()) << "the entrance is closed until the fruit is dropped";
  EXPECT_TRUE(tutorial->dropZone->activeSelf());
  ExpectArrowOver(tutorial->dropZone->transform());
  // The tutorial price holds while the fruit is being dropped and ends with ShowEntryZone, checked
  // below.
  EXPECT_TRUE(tutorial->GetIsTutorialPrice());

  tutorial->ShowEntryZone();
  expectStage(Stages::ShowEntry, "the last fruit dropped");
  EXPECT_FALSE(tutorial->GetIsTutorialPrice());
  // The blocker has to go at this very step, as the next stage asks the player to walk in through
  // that entrance.
  EXPECT_FALSE(tutorial->entryBlocker->activeSelf());
  EXPECT_FALSE(tutorial->dropZone->activeSelf());
  EXPECT_EQ(PanelText(), tutorial->enterShopText);
  tutorial->EndEntryZone();
  expectStage(Stages::ShowPlayerUpgrades, "in through the door");
  EXPECT_FALSE(WorldArrowShown());
  EXPECT_TRUE(UiArrowShown());
  tutorial->EndPlayerUpgrades();
  expectStage(Stages::WaitUntilBridge, "the upgrades opened");
  EXPECT_FALSE(UiArrowShown());
  EXPECT_FALSE(PanelShown());

  // The first bridge has not been shown yet, so the second bridge and the dock are both refused.
  tutorial->ShowSecondBridge();
  tutorial->ShowDock();
  expectStage(Stages::WaitUntilBridge, "views out of turn");
}

TEST_F(TutorialTest, TheDockViewFromInsideShowsTheIslandButtonsAndThenTheStoreAgain) {
  // The stage just before the dock view, so that ShowDock is accepted. The player starts inside
  // the store.
  Boot(static_cast<int32_t>(Stages::ShowBridgeTwo));
  StepSeconds(2.0);
  ASSERT_TRUE(SetShown(content::names::kInStoreButtons));
  ASSERT_FALSE(joystick().isShown()) << "inside";
  ASSERT_EQ(cameras().currentIndex(), 1);
  tutorial->ShowDock();
  // Read before any step: the stage is saved when the view is asked for, not when it ends.
  EXPECT_EQ(ReadSave().tutorialStage, static_cast<int32_t>(Stages::ShowDock));
  Step();
  EXPECT_TRUE(tutorial->isShowingView());
  EXPECT_TRUE(SetShown(content::names::kOutStoreButtons));
  EXPECT_FALSE(SetShown(content::names::kInStoreButtons));
  EXPECT_EQ(cameras().currentIndex(), game::TutorialManager::kDockCamera);
  // One step has already passed since ShowDock, so stepping the full stay brings the view just
  // past its end.
  StepSeconds(tutorial->cameraStayDuration);
  EXPECT_FALSE(tutorial->isShowingView());
  EXPECT_TRUE(SetShown(content::names::kInStoreButtons));
  EXPECT_FALSE(SetShown(content::names::kOutStoreButtons));
  EXPECT_EQ(cameras().currentIndex(), 1) << "back to the store camera";
  EXPECT_FALSE(joystick().isShown()) << "still inside: no joystick";
}

TEST_F(TutorialTest, ABridgeViewTakesTheJoystickAwayForItsStayAndHandsItBackReleased) {
  Boot(game::kTutorialStageOfANewLevel);
  GoOutside();
  ASSERT_TRUE(joystick().isShown());
  tutorial->ShowFirstBridge();
  EXPECT_EQ(tutorial->tutorialStage(), Stages::ShowBridgeOne);
  EXPECT_EQ(cameras().currentIndex(), game::TutorialManager::kFirstBridgeCamera);
  EXPECT_FALSE(joystick().isShown());
  // The swipe hint goes with the joystick, as there is nothing to drag during the view.
  for (const engine::Image* image : tutorial->swerveTutorial->images) EXPECT_FALSE(image->enabled());
  // Asked again while the view is running, the call must neither advance the stage nor start
  // another view.
  tutorial->ShowFirstBridge();
  EXPECT_EQ(tutorial->tutorialStage(), Stages::ShowBridgeOne) << "shown once";
  // The extra tenth of a second makes sure the stay is over. Camera 0 is the one for outside,
  // camera 1 the one for the store.
  StepSeconds(tutorial->cameraStayDuration + 0.1);
  EXPECT_EQ(cameras().currentIndex(), 0);
  EXPECT_TRUE(joystick().isShown());
  // A press held when the view began must not carry over, or the player would walk off without a
  // finger on the screen.
  EXPECT_FALSE(joystick().isPressed());
  // Now that the first bridge has been shown, the second is accepted and saved.
  tutorial->ShowSecondBridge();
  EXPECT_EQ(ReadSave().tutorialStage, static_cast<int32_t>(Stages::ShowBridgeTwo));
}

// A tree bought outside counts once it has grown, when the player may be back in the store.
TEST_F(TutorialTest, ABridgeViewWhileInsideReturnsToTheStoreWithoutTheJoystick) {
  Boot(game::kTutorialStageOfANewLevel);
  StepSeconds(2.0);
  ASSERT_EQ(cameras().currentIndex(), 1);
  // The view itself is the same as from outside; what differs is the return, to camera 1 and the
  // store's buttons with the joystick still hidden.
  tutorial->ShowFirstBridge();
  EXPECT_EQ(cameras().currentIndex(), game::TutorialManager::kFirstBridgeCamera);
  StepSeconds(tutorial->cameraStayDuration + 0.1);
  EXPECT_EQ(cameras().currentIndex(), 1);
  EXPECT_FALSE(joystick().isShown());
  EXPECT_TRUE(SetShown(content::names::kInStoreButtons));
}

}  // namespace
